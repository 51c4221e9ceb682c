/*
 * Gives the number games their shared parts: the backdrop, pieces for the top bar and the task,
 * the opening countdown and the scoring. Derived clips use the add methods to build their screen,
 * and award and warnOfEnd during play.
 */
#include "games/numbers/number_clip.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"
#include "ui/tile.hpp"

namespace quorbix {

namespace {
constexpr Millis fadeInTime = 250ms;
constexpr Seconds warningTime = 5s;
constexpr Rect badgeBox{theme::margin, top_bar::lives.y, 88, top_bar::lives.height};
constexpr Corners paperCorners{24, 0};
} // namespace

NumberClip::NumberClip(Node& parent, AppShell& appShell) : GameClip{parent, appShell} { addBackdrop(*this, colors()); }

LivesRow& NumberClip::addHearts(std::string_view stem) {
    auto& row = add<LivesRow>(startingLives);
    row.dropWarning();
    for (int index = 0; index < startingLives; ++index) row.heart(index).setName(numbered(stem, index + 1));
    return row;
}

Pill& NumberClip::addBadge(std::string name) { return add<Pill>(std::move(name), badgeBox, Icon{}, buttons::badge); }

void NumberClip::addPaper(double top) {
    add<Card>("paper", bounds().bottomPart(bounds().height - top), CardStyle::flat(theme::paper, paperCorners));
}

Card& NumberClip::addTaskCard(Rect box, std::string caption) {
    auto& card = add<Card>("task", box, CardStyle::flat(theme::white));
    card.clipChildren(theme::cardCorner);
    if (!caption.empty()) {
        card.add<Label>("caption", card.bounds().inset(12).topPart(26), std::move(caption),
                        TextStyle::sentence(17, theme::mutedInk));
    }
    return card;
}

void NumberClip::countInBoard(GridLayout layout, Action deal) {
    Node& sockets = add("sockets");
    for (int cell = 0; cell < layout.cols * layout.rows; ++cell) addSocket(sockets, layout.box(cell));

    // A second backdrop, laid over the sockets and faded out so that they seem to fade in. It
    // removes itself afterwards.
    Card& efekt = addBackdrop(*this, colors());
    efekt.setName("efekt");
    efekt.tween({.alpha = 0}, fadeInTime, Ease::Linear, [&efekt] { efekt.remove(); });
    // The sockets mark the cells only while the countdown runs, and go before the deal.
    add<StartCountdown>(layout.area.centre(), evenCountdown, Action{}, [&sockets, deal = std::move(deal)] {
        sockets.remove();
        deal();
    });
}

// Keeps no state, so it sounds at every call with 5 s or less to go; call it once a tick.
void NumberClip::warnOfEnd(const Clock& ticking, Sound sound, double volume) {
    if (ticking.time() <= warningTime) playSound(sound, volume);
}

// The score stops at zero, and what floats up is the real change: a score of 3 less 5 shows -3,
// and at 0 a miss shows nothing.
void NumberClip::award(Score change, Point from) {
    const Score before = score();
    setScore(std::max<Score>(before + change, 0));
    if (score() != before) floatPoints(*this, from, score() - before);
}

} // namespace quorbix
