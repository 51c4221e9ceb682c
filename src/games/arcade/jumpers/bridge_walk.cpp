#include "games/arcade/jumpers/bridge_walk.hpp"

#include "games/arcade/scenery.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr double groundY = 470;
constexpr double riverY = 640;
constexpr double fallEndY = 682;

constexpr double fullBridge = 400;
constexpr double growthPerFrame = 0.0125 * fullBridge;
constexpr double longestBridge = 0.8 * fullBridge;
constexpr double plankThickness = 7;
constexpr int degreesPerFrame = 3;
constexpr int flatDegrees = 90;
// A pillar is a unit narrower for each point scored.
constexpr double widePillar = 80;
constexpr double pillarSpread = 20;
constexpr double narrowestPillar = 15;

constexpr Millis walkTime = 500ms;
constexpr Millis strideTime = 75ms;
constexpr Millis fallTime = 750ms;

constexpr Color wood{0xF6C063};

constexpr Rect pillarAt(double x, double width) { return {x - width / 2, groundY, width, riverY + 30 - groundY}; }
constexpr Rect figureOn(Point feet) { return Rect::around(feet - Point{0, Hiker::figure.height / 2}, Hiker::figure); }

void paintValley(Painter& painter, Rect view) {
    painter.fillRect(view.topPart(riverY), 0, {Color{0x33408F}, Color{0xFFB287}});
    scenery::paintSun(painter, {290, 352}, 44, Color{0xFFE9B0});
    scenery::paintCloud(painter, {86, 250}, 110, Color{0xB9A3CB});
    scenery::paintCloud(painter, {330, 226}, 76, Color{0xAE9CCB});
    scenery::paintMountain(painter, {130, 350}, riverY, Color{0xB884A3});
    scenery::paintMountain(painter, {350, 410}, riverY, Color{0x9E7199});
    for (double x = 4; x < view.width; x += 37) {
        const double side = 46 + std::fmod(x, 5) * 5;
        painter.drawEmoji("🌲", {x - side / 2, riverY + 6 - side, side, side});
    }
}

void paintRiver(Painter& painter, Rect river) {
    painter.fillRect(river, 0, Color{0x2F7FC1});
    painter.fillRect(river.topPart(5), 0, Color{0x9AD6F7});
    scenery::paintRipples(painter, river.inset(30, 10), 7);
}

/// The bridge as it stands, with its foot at the bottom of the box.
void paintPlanks(Painter& painter, Rect planks) {
    constexpr double plankLength = 14;
    painter.fillRect(planks, 2, wood);
    for (double y = planks.bottom() - plankLength; y > 0; y -= plankLength) {
        painter.fillRect({0, y, planks.width, 2}, 0, wood.darker(0.4));
    }
}

} // namespace

BridgeWalk::BridgeWalk(Node& parent, AppShell& appShell)
    : GapCrossing{parent,
                  appShell,
                  {.startDelay = 1s,
                   .backdrop = paintValley,
                   .ledges = Ledge::Kind::Pillar,
                   .firstLedge = pillarAt(70, 90),
                   .secondLedge = pillarAt(240, 60),
                   .start = {96, groundY},
                   .hint = "Hold to grow the bridge.\nLet go to drop it."}},
      walker{player.add<Hiker>("body", figureOn({-6, 0}))}, bridge{scene.add("bridge", player.box())},
      planks{bridge.add<Drawing>("maska", Rect{}, paintPlanks)} {
    target->setWidth(random().real(60, 75));
    scene.add<Drawing>("river", Rect{-6, riverY - 6, 412, 92}, paintRiver);
}

double BridgeWalk::length() const { return std::min(charge * growthPerFrame, longestBridge); }

void BridgeWalk::released() { playSound(Sound::PlaceSound); }

void BridgeWalk::step() {
    if (tilt == flatDegrees) return;
    if (phase == Phase::Acting) tilt += degreesPerFrame;
    showBridge();
    if (tilt == flatDegrees) land();
}

void BridgeWalk::showBridge() {
    bridge.setPosition(player.position());
    bridge.setRotation(tilt);
    planks.setBox({0, -length(), plankThickness, length()});
}

void BridgeWalk::land() {
    playSound(Sound::Hit);
    shakeScreen();
    const double end = player.position().x + length();
    if (end >= target->body().x) scatterDebris(scene, {end, groundY}, wood, 8);

    const Timer strides = every(strideTime, [this, isOut = false]() mutable {
        isOut = !isOut;
        walker.setStance(isOut ? Hiker::Stance::Striding : Hiker::Stance::Standing);
    });
    player.tween({.x = end}, walkTime, Ease::Linear, [this, strides, end] {
        strides.stop();
        arrive(end);
    });
}

void BridgeWalk::arrive(double end) {
    if (!target->body().contains({end, groundY})) {
        walker.setStance(Hiker::Stance::Reaching);
        return fallOff(fallEndY, fallTime);
    }
    walker.setStance(Hiker::Stance::Standing);
    cross();
    tilt = 0;
    showBridge();
}

void BridgeWalk::showNew() {
    const double width = widePillar - static_cast<double>(score()) - random().real(-pillarSpread, pillarSpread);
    target->setWidth(std::max(width, narrowestPillar));
}

void BridgeWalk::illustrate(Node& picture) {
    picture.add<Ledge>("from", Ledge::Kind::Pillar, Rect{40, 80, 64, 40});
    picture.add<Ledge>("to", Ledge::Kind::Pillar, Rect{164, 80, 50, 40});
    picture.add<Hiker>("walker", figureOn({72, 80}));
    Node& span = picture.add<Drawing>("bridge", Rect{94, -16, plankThickness, 96}, paintPlanks);
    span.setPivot({0, 1});
    span.setRotation(48);
    picture.add<IconView>("drop", Rect{172, 34, 30, 30}, Icon{"south"}, theme::mutedInk);
    picture.add<Label>("points", Rect{230, 50, 50, 30}, "+1", TextStyle{22, theme::right});
}

} // namespace quorbix
