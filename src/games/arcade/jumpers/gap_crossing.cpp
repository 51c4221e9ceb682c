#include "games/arcade/jumpers/gap_crossing.hpp"

#include "games/arcade/scenery.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <utility>

namespace quorbix {

namespace {

constexpr Millis slideTime = 200ms;
constexpr Millis shakeTime = 100ms;
constexpr double shakeReach = 5;
constexpr double exitX = -20;
constexpr double entryX = 400;
constexpr double leastGap = 50;
constexpr double gapRangePerPoint = 10;
constexpr double widestGapRange = 150;
/// A player who stands nearer than this to the right edge is put on it.
constexpr double brink = 4;
constexpr double fallDegrees = 150;

/// The backdrop is larger than the stage, so that a shake bares no edge.
Node& addScene(Node& game, Drawing::Draw backdrop) {
    game.add<Drawing>("backdrop", game.bounds().inset(-shakeReach - 1), std::move(backdrop));
    return game.add("scene");
}

Node& addPlayer(Node& scene, Point feet) { return scene.add("char", Rect::around(feet, {})); }

} // namespace

GapCrossing::GapCrossing(Node& parent, AppShell& appShell, const Setting& setting)
    : GameClip{parent, appShell}, scene{addScene(*this, setting.backdrop)}, player{addPlayer(scene, setting.start)},
      help{scenery::addHint(*this, "help", band(120, 64, 66), setting.hint)}, startPos{setting.firstLedge.centre().x} {
    home = &scene.add<Ledge>("b1", setting.ledges, setting.firstLedge);
    target = &scene.add<Ledge>("b2", setting.ledges, setting.secondLedge);
    player.raise();
    addExit("btnSubmit").onPress([this] { handOver(); });
    addScorePill("tf_score", top_bar::middle);
    after(setting.startDelay, [this] { listen(); });
}

void GapCrossing::listen() {
    onScreenTouch([this](const Touch& touch) { touched(touch); });
    everyFrame([this] {
        if (phase == Phase::Charging) ++charge;
        step();
    });
}

void GapCrossing::touched(const Touch& touch) {
    const bool isOnButton = touch.pressed != nullptr;
    if (touch.phase == TouchPhase::Press && phase == Phase::Ready && !isOnButton) {
        help.hide();
        phase = Phase::Charging;
        pressed();
    } else if (touch.phase == TouchPhase::Release && phase == Phase::Charging) {
        phase = Phase::Acting;
        released();
    }
}

void GapCrossing::cross() {
    addScore(1);
    floatPoints(scene, player.position() - Point{0, 80}, 1);
    phase = Phase::Ready;
    charge = 0;
    isSliding = true;

    std::swap(home, target);
    const double offset = player.position().x - home->position().x;
    home->tween({.x = startPos}, slideTime, Ease::Linear);
    player.tween({.x = startPos + offset}, slideTime, Ease::Linear, [this] { standStraight(); });
    target->tween({.x = exitX, .alpha = 0}, slideTime, Ease::Linear, [this] { bringInTarget(); });
}

void GapCrossing::standStraight() {
    const double edge = home->body().right();
    if (player.position().x + brink > edge) player.setPosition({edge, player.position().y});
}

void GapCrossing::bringInTarget() {
    showNew();
    target->setPosition({entryX, target->position().y});
    target->setAlpha(1);
    const double range = std::min(gapRangePerPoint * static_cast<double>(score()), widestGapRange);
    const double x = startPos + (home->width() + target->width()) / 2 + leastGap + random().real(0, range);
    target->tween({.x = x}, slideTime, Ease::Linear, [this] {
        isSliding = false;
        slidesEnded();
    });
}

void GapCrossing::fallOff(double toY, Millis time) {
    playSound(Sound::DieSound, 0.5);
    player.tween({.y = toY, .rotation = fallDegrees}, time, Ease::Linear, [this] { handOver(); });
}

void GapCrossing::shakeScreen() {
    const Point jolt{effectsRandom().real(-shakeReach, shakeReach), effectsRandom().real(-shakeReach, shakeReach)};
    tween({.position = jolt}, shakeTime, Ease::Linear, [this] { tween({.position = Point{}}, shakeTime); });
}

} // namespace quorbix
