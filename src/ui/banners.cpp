/*
 * Builds timed pieces that set up their whole course in the constructor and need no further calls.
 * Each takes itself off the stage when its time is up and then calls `done`. The timers and tweens
 * belong to the piece or its children, so one that is removed early ends without calling `done`.
 */
#include "ui/banners.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

// The node goes first, so `done` already finds it removed and can put something else in its place.
Action removeThen(Node& node, Action done) {
    return [&node, done = std::move(done)] {
        node.remove();
        if (done) done();
    };
}

} // namespace

IntroBar::IntroBar(Node& parent, Poster poster, Millis time, Action done, double width) : Node{parent, "intro"} {
    makeCover();
    addBackdrop(*this, poster.backdrop);
    auto& disc =
        add<Card>("disc", band(210, 130).centred({130, 130}), CardStyle::flat(theme::glass, theme::pillCorner));
    disc.add<Picture>("picture", disc.bounds().inset(28), poster.picture);
    popIn(disc);
    add<Label>("title", band(360, 44), std::string{poster.title}, TextStyle{28, theme::white});

    auto& track =
        add<Card>("track", band(426, 14).centred({width, 14}), CardStyle::flat(theme::well, theme::pillCorner));
    auto& scaler =
        track.add<Card>("scaler", track.bounds().leftPart(0), CardStyle::flat(theme::action, theme::pillCorner));
    // The growing bar is also the clock of the intro: its tween's end removes the whole node.
    // Another tween that took over the width of `scaler` would stop this one, and the intro would
    // stay.
    scaler.tween({.width = width}, time, Ease::Linear, removeThen(*this, std::move(done)));
}

StartCountdown::StartCountdown(Node& parent, Point centre, Timing timing, const Action& onBeat, Action done)
    : Node{parent, "counter", Rect::around(centre, {96, 96})} {
    auto& disc = add<Card>("disc", bounds(),
                           CardStyle{.fill = theme::action, .corners = theme::pillCorner, .outline = theme::white});
    auto& digit = disc.add<Label>("digit", disc.bounds(), "3", TextStyle{54});
    // Numbers are dealt out in list order as the timers are made, so three beats show 3, 2 and 1.
    // Each timer keeps its own number and its own copy of `onBeat`, which is only a reference
    // here.
    auto number = std::ssize(timing.beats);
    for (const Millis beat : timing.beats) {
        after(beat, [&disc, &digit, onBeat, shown = number--] {
            digit.setNumber(shown);
            pop(disc);
            if (onBeat) onBeat();
        });
    }
    // Counted from the construction, like the beats, and not from the last beat.
    after(timing.end, removeThen(*this, std::move(done)));
}

RoundBanner::RoundBanner(Node& parent, std::string text, Millis time, Action done)
    : Node{parent, "banner", parent.bounds().bottomPart(parent.bounds().height - top_bar::height)} {
    const Rect place{0, bounds().height * 0.36, bounds().width, 84};
    // Starts one full width to the right of its place, outside the banner's box.
    auto& ribbon = add<Card>("ribbon", place.moved({place.width, 0}), CardStyle::flat(theme::action, 0));
    ribbon.add<Label>("tf_round", ribbon.bounds().inset(theme::margin, 6), std::move(text),
                      TextStyle{.size = 32, .wraps = true});

    // At most a quarter of the time, so that the ribbon has come to rest before it leaves. A
    // banner of 400 ms slides for 100 ms each way; one of 2000 ms slides for 150 and sets off
    // again at 1850.
    const Millis slide = std::min(150ms, time / 4);
    ribbon.tween({.x = 0}, slide);
    after(time - slide, [&ribbon, slide] { ribbon.tween({.x = -ribbon.box().width}, slide, Ease::In); });
    after(time, removeThen(*this, std::move(done)));
}

} // namespace quorbix
