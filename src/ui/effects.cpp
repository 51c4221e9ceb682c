/*
 * Adds short-lived nodes to a host, or animates a node already there, as feedback during play.
 * Tags and notices are buttons without handlers that fadeAway() removes after a delay; debris goes
 * through fling(), which removes each chip when its flight ends. AnswerMark instead stays in place
 * and hides between flashes, so it must cancel what an earlier flash left running.
 */
#include "ui/effects.hpp"

#include "ui/button.hpp"

#include <fmt/format.h>
#include <numbers>

namespace quorbix {

namespace {

void fling(Node& chip) {
    constexpr double fall = 170;
    Random& chance = chip.effectsRandom();
    const Point start = chip.centre();
    const Point reach{chance.real(-70, 70), chance.real(-150, -50)};
    const double spin = chance.real(-300, 300);
    const auto fly = [&chip, start, reach, spin](double share) {
        // The height is a parabola in `share`, so the easing stays linear. A chip with an upward
        // reach of 150 peaks about 33 above its start, near share 0.44, and ends 170 - 150 = 20
        // below it.
        chip.setCentre(start + reach * share + Point{0, fall * share * share});
        chip.setRotation(spin * share);
        chip.setScale(1 - share * share);
    };
    chip.animate(550ms, fly, Ease::Linear, [&chip] { chip.remove(); });
}

void fadeAway(Node& node, Millis delay) {
    node.after(delay, [&node] { node.tween({.alpha = 0}, 250ms, Ease::Linear, [&node] { node.remove(); }); });
}

} // namespace

void floatPoints(Node& host, Point from, std::int64_t points) {
    floatText(host, from, fmt::format("{:+}", points), points < 0 ? theme::pinkTile : theme::action);
}

void floatText(Node& host, Point from, std::string text, Color color) {
    constexpr double textSize = 20;
    // Capping the width at the host's keeps the clamp below valid, as std::clamp needs a lower
    // bound no greater than the upper. In a host 400 wide, a tag of 60 keeps its centre between 30
    // and 370.
    const double width = std::min(textWidth(host, text, {textSize}) + 24, host.bounds().width);
    from.x = std::clamp(from.x, width / 2, host.bounds().width - width / 2);
    const ButtonStyle style{CardStyle::flat(color, theme::pillCorner), theme::ink, textSize};
    auto& tag = host.add<Button>("floating", Rect::around(from, {width, 32}), style, std::move(text));
    tag.tween({.y = tag.box().y - 44}, 700ms);
    // The fade starts at 450ms and lasts 250ms, so it ends together with the rise at 700ms.
    fadeAway(tag, 450ms);
}

void shake(Node& node) {
    node.animate(300ms, [&node](double share) {
        // Three full swings that die down; the factor 1 - share brings the offset back to 0 at the
        // end.
        node.setOffset({7 * (1 - share) * std::sin(share * 6 * std::numbers::pi), 0});
    });
}

void pop(Node& node) {
    node.setScale(1.16);
    node.tween({.scale = 1}, 200ms);
}

void popIn(Node& node) {
    node.setScale(0.6);
    node.tween({.scale = 1}, 220ms, Ease::OutBack);
}

void vanish(Node& node, Millis time) {
    node.setTouchable(false);
    node.setName("vanishing");
    node.tween({.scale = 0.2, .alpha = 0}, time, Ease::In, [&node] { node.remove(); });
}

void scatterDebris(Node& host, Point from, Color color, int count) {
    for (int i = 0; i < count; ++i) {
        const double side = host.effectsRandom().real(7, 13);
        fling(host.add<Card>("debris", Rect::around(from, {side, side}), CardStyle::flat(color, 3)));
    }
}

void scatterDebris(Node& host, Point from, std::string_view emoji, int count) {
    for (int i = 0; i < count; ++i) fling(host.add<Picture>("debris", Rect::around(from, {22, 22}), emoji));
}

void showNotice(Node& host, std::string text) {
    for (const auto& child : host.children()) {
        if (child->name() == "notice") child->remove();
    }
    // Over the middle of the top bar, which holds no button on any screen, so that nothing pressable is hidden.
    const ButtonStyle style{CardStyle::flat(theme::ink, 16), theme::white, 15};
    const double room = host.bounds().width - 2 * top_bar::middle.x;
    const double width = std::min(textWidth(host, text, {style.textSize}) + 32, room);
    const Rect place{host.bounds().centre().x - width / 2, top_bar::exit.y, width, top_bar::exit.height};
    auto& notice = host.add<Button>("notice", place, style, std::move(text));
    popIn(notice);
    fadeAway(notice, 2s);
}

AnswerMark::AnswerMark(Node& parent, Point centre, std::string name, double side)
    : Card{parent, std::move(name), Rect::around(centre, {side, side})}, sign{add<IconView>("sign",
                                                                                            bounds().inset(side / 6),
                                                                                            Icon{}, theme::white)} {
    hide();
}

void AnswerMark::flash(bool isRight) {
    setCardStyle(
        {.fill = isRight ? theme::right : theme::wrong, .corners = theme::pillCorner, .outline = theme::white});
    sign.setIcon({isRight ? "check" : "close"});
    setLook(isRight ? "right" : "wrong");
    // A flash may come while the last one is still fading. The old tweens must stop before popIn()
    // starts a new one, and the waiting timer must stop too, or it would hide this mark early.
    stopTweens();
    setAlpha(1);
    show();
    popIn(*this);
    fading.stop();
    fading = after(450ms, [this] { tween({.alpha = 0}, 150ms, Ease::Linear, [this] { hide(); }); });
}

} // namespace quorbix
