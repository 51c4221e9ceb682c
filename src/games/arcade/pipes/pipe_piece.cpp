/*
 * Draws one pipe on its square tile and keeps the picture in step with the pipe's state. The
 * constructor makes one marker card per arm, still without a place; `markOpenEnds` lays them out
 * and shows or hides them. `turn` moves only the tube, so the markers stay put until
 * `markOpenEnds` runs again.
 */
#include "games/arcade/pipes/pipe_piece.hpp"

#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Millis swingTime = 120ms;
constexpr int firstKindWithFitting = 5;
constexpr std::array fittings{"settings", "speed", "water_drop", "bolt", "bolt", "local_fire_department"};

constexpr Color steel{0xDDE6F0};
constexpr Color emptyBore{0x93A3B8};
constexpr Color water{0x2FB4FF};
constexpr Color openEnd{0xFF7A45};

constexpr Point hub{PipePiece::side / 2, PipePiece::side / 2};

/// A strip of this width along an arm, between two distances from the hub.
Rect alongArm(std::size_t side, double from, double to, double width) {
    const Cell step = pipeSides.at(side);
    // From 0 to 20 at width 14, the middle lies 10 from the hub and the strip is 20 long and 14
    // across.
    const Point middle = hub + Point{1.0 * step.col, 1.0 * step.row} * ((from + to) / 2);
    return Rect::around(middle, step.col == 0 ? Size{width, to - from} : Size{to - from, width});
}

} // namespace

PipePiece::PipePiece(Node& parent, Point centre, Pipe shown)
    : Card{parent, numbered("typ", shown.kind), Rect::around(centre, {side, side}),
           CardStyle::flat(Color{0x34467C}, 0).withInset(1)},
      pipe{shown}, tube{add<Drawing>("tube", bounds(), [this](Painter& painter, Rect) { paintTube(painter); })} {
    while (ends.size() < pipe.arms().size()) {
        ends.push_back(&add<Card>(numbered("d", ends.size() + 1), Rect{}, CardStyle::flat(openEnd, 0)));
    }
}

void PipePiece::turn() {
    ++pipe.quarterTurns;
    tube.repaint();
    // The pipe already has its new position, so the tube is set back by 90 degrees to look
    // unturned, and the tween to 0 shows the swing.
    tube.setRotation(-90);
    tube.tween({.rotation = 0}, swingTime);
}

void PipePiece::markOpenEnds(const std::function<bool(std::size_t)>& isMet) {
    const std::vector<std::size_t> arms = pipe.arms();
    // Relies on a turned pipe having no more arms than it had at construction, since `ends` never
    // grows afterwards.
    for (std::size_t i = 0; i < arms.size(); ++i) {
        ends[i]->setBox(alongArm(arms[i], side / 2 - 5, side / 2, 19));
        ends[i]->setAlpha(isMet(arms[i]) ? 0 : 1);
    }
}

void PipePiece::fillWithWater() {
    isFull = true;
    tube.repaint();
}

void PipePiece::paintTube(Painter& painter) const {
    const Color bore = isFull ? water : emptyBore;
    // The steel of hub and arms is finished before the bore goes on top; otherwise one arm's steel
    // would cut across another's bore.
    for (const auto& [width, color] : {std::pair{14.0, steel}, std::pair{7.0, bore}}) {
        painter.fillRect(Rect::around(hub, {width, width}), width / 2, color);
        for (const std::size_t arm : pipe.arms()) painter.fillRect(alongArm(arm, 0, side / 2, width), 0, color);
    }
    if (pipe.kind < firstKindWithFitting) return;

    const Rect dial = Rect::around(hub, {22, 22});
    painter.fillRect(dial, theme::pillCorner, isFull ? theme::action : steel);
    // Kinds 5 to 10 pick entries 0 to 5; `at` throws for a higher kind.
    painter.drawIcon({fittings.at(pipe.kind - firstKindWithFitting)}, dial.inset(3.5), theme::ink);
}

} // namespace quorbix
