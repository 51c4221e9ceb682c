/*
 * Plays brief shows for a game on demand: praise that hides after a set time, a picture that
 * swells, and a banner that hands control on once it is done. The first two are nodes that can be
 * played again, while the banner is added anew for each call.
 */
#include "ui/flourishes.hpp"

#include "ui/banners.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {
constexpr Millis praiseTime = 900ms;
constexpr Millis effectTime = 29 * frameTime;
constexpr Millis readyTime = 40 * frameTime;
} // namespace

PraiseBanner::PraiseBanner(Node& parent, Point centre, const Library& library)
    : Button{parent, "praise", Rect::around(centre, {240, 50}), buttons::badge.sized(26), ""}, phrases{library.column(
                                                                                                   "shell/praise")} {
    nameCaption("tf_text");
    hide();
}

void PraiseBanner::play() {
    setText(effectsRandom().pick(phrases));
    show();
    popIn(*this);
    // Without this, a second play within 900ms would be cut short by the first one's timer.
    hiding.stop();
    hiding = after(praiseTime, [this] { hide(); });
}

OneShotEffect::OneShotEffect(Node& parent, Rect box, std::string_view picture, std::function<bool()> holderAllows)
    : Picture{parent, "effect", box, picture}, allow{std::move(holderAllows)} {
    hide();
}

void OneShotEffect::play() {
    show();
    setScale(0.3);
    tween({.scale = 1}, effectTime, Ease::OutElastic, [this] { setVisible(allow && !allow()); });
}

void playReadyIntro(Node& holder, Action advance) { holder.add<RoundBanner>("READY?", readyTime, std::move(advance)); }

} // namespace quorbix
