/*
 * Shows short-lived nodes over a game: tags, rising points, gliding copies and the opening
 * curtain. A FlashTag is one lasting node that is hidden and shown again, whereas the others are
 * made for each use and remove themselves when their tween ends.
 */
#include "games/wordbuild/word_effects.hpp"

#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr CardStyle tagCard{.fill = theme::action, .corners = theme::pillCorner, .outline = theme::white};
constexpr Millis riseTime = 1s;
constexpr Millis curtainTime = 400ms;
} // namespace

FlashTag::FlashTag(Node& parent, std::string name, Point centre, double textSize)
    : Button{parent, std::move(name), Rect::around(centre, {}), {tagCard, theme::ink, textSize}, ""}, size{textSize} {
    hide();
}

void FlashTag::flash(std::string text, Millis time) {
    hold(std::move(text));
    // The timer is set after hold(), which stops the previous one; otherwise an older flash would
    // hide the new text early.
    hiding = after(time, [this] { dismiss(); });
}

void FlashTag::hold(std::string text) {
    hiding.stop();
    // Size 24 gives a height of 45.6 and 43.2 more than the text in width, around the same centre.
    // The text is measured before it is moved away.
    setBox(Rect::around(centre(), {textWidth(*this, text, {size}) + size * 1.8, size * 1.9}));
    setText(std::move(text));
    show();
    raise();
    popIn(*this);
}

void FlashTag::dismiss() {
    hiding.stop();
    hide();
}

Node& risePoints(Node& host, std::string name, Point from, Score points, double distance) {
    auto& tag = host.add<Button>(std::move(name), Rect::around(from, {46, 26}), buttons::badge.sized(16),
                                 fmt::format("+{}", points));
    tag.tween({.y = tag.box().y - distance}, riseTime, Ease::Linear, [&tag] { tag.remove(); });
    // The reference is good only until the tag has risen and removed itself.
    return tag;
}

void sendOffCopy(Label& label, std::string name, const Pose& to, Millis time) {
    // The copy joins the label's own parent, so the same box puts it exactly over the label.
    auto& copy = label.parent()->add<Label>(std::move(name), label.box(), label.text(), label.style());
    copy.tween(to, time, Ease::Linear, [&copy] { copy.remove(); });
}

void openCurtain(GameClip& game) {
    auto& curtain = game.add<Card>("efekt", game.bounds(), CardStyle::flat(game.colors(), 0));
    curtain.tween({.alpha = 0}, curtainTime, Ease::Linear, [&curtain] { curtain.remove(); });
}

} // namespace quorbix
