#include "games/arcade/jumpers/rabbit_jump.hpp"

#include "games/arcade/scenery.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr int framesToFullPower = 50;
constexpr int strongestJump = 28;
constexpr int weakestJump = 7;
constexpr double forwardSpeed = 6;
constexpr double crouchScale = 0.75;
constexpr double crouchDrop = 2.5;

/// Leaves room on the left for a full sack.
constexpr double startX = 84;
constexpr double standHeight = 4;
constexpr double highestIsland = 390;
constexpr double lowestIsland = 570;
constexpr double islandStep = 20;
constexpr double widestIsland = 79;
constexpr double narrowestIsland = 20;
constexpr double narrowingPerPoint = 1.2;
constexpr double widthSpread = 5;
constexpr double lostBelowY = 600;
constexpr double fallDepth = 300;
constexpr Millis fallTime = 500ms;

// Together they are higher than the fastest fall of a frame, so that the rabbit never drops through an island.
constexpr Rect feetBox{-10, -14, 20, 19};
constexpr double turfDepth = 18;

constexpr double bagGrowth = 0.05;
constexpr double largestBag = 5;
constexpr double giftRise = 130;
constexpr Millis giftTime = 1s;
constexpr Millis cheerTime = 600ms;
constexpr std::array gifts{"🎁", "🧸", "🍭", "🥕", "🍫", "🪀"};

constexpr Rect barBox = band(76, 22, 68);
constexpr double barRim = 4;
constexpr Rect giftBox{startX - 22, -90, 44, 44}; // its y counts from the island's

constexpr Rect islandAt(Point top, double width) { return {top.x - width / 2, top.y, width, 62}; }

void paintSky(Painter& painter, Rect view) {
    painter.fillRect(view, 0, {Color{0x1C62B5}, Color{0xC4EBFF}});
    scenery::paintSun(painter, {336, 236}, 30, Color{0xFFEB9E});
    scenery::paintCloud(painter, {90, 270}, 120, Color{0xD3E8FB});
    scenery::paintCloud(painter, {300, 360}, 84, Color{0xDCEEFC});
    painter.fillRect({150, 646, 380, 300}, 150, Color{0x9BD7A0});
    painter.fillRect({-120, 668, 380, 300}, 150, Color{0x79C684});
    painter.drawEmoji("🏡", {300, 612, 42, 42});
    painter.drawEmoji("🌳", {346, 618, 34, 34});
    painter.drawEmoji("🌳", {50, 634, 42, 42});
    scenery::paintCloud(painter, {206, 706}, 150);
}

void paintSack(Painter& painter, Rect sack) {
    constexpr Color cloth{0xD8434E};
    painter.fillRect(sack.topPart(5).centred({7, 5}), 2, cloth.darker(0.2));
    painter.fillRect(sack.bottomPart(sack.height - 4), {7, 5}, cloth);
    painter.fillRect({sack.centre().x - 3.5, 3.4, 7, 1.6}, 0.8, theme::gold);
}

Node& addSack(Node& rabbit) {
    Node& sack = rabbit.add<Drawing>("bag", Rect{-21, -35, 16, 19}, paintSack);
    sack.setPivot({0.7, 0.9});
    return sack;
}

Node& addCheer(Node& rabbit) { return rabbit.add<Button>("hlas", Rect{32, -74, 58, 26}, buttons::badge, "YAY!"); }

Node& addPowerBar(Node& game) {
    auto& track = game.add<Card>("power", barBox, CardStyle::flat(theme::well, theme::pillCorner));
    track.add<IconView>("icon", Rect::around({-16, barBox.height / 2}, {26, 26}), Icon{"bolt"}, theme::gold);
    return track.add<Card>("scaler", track.bounds().inset(barRim).leftPart(0),
                           CardStyle::flat(theme::action, theme::pillCorner));
}

} // namespace

RabbitJump::RabbitJump(Node& parent, AppShell& appShell)
    : GapCrossing{parent,
                  appShell,
                  {.startDelay = 500ms,
                   .backdrop = paintSky,
                   .ledges = Ledge::Kind::Island,
                   .firstLedge = islandAt({startX, 480}, 140),
                   .secondLedge = islandAt({262, 480}, widestIsland),
                   .start = {startX - 18, 480 - standHeight},
                   .hint = "Hold to gather power.\nLet go to jump."}},
      bag{addSack(player)}, body{player.add<Rabbit>("body", Point{0, standHeight})}, hlas{addCheer(player)},
      darek{scene.add<Picture>("darek", giftBox, gifts.front())}, scaler{addPowerBar(*this)} {
    hlas.hide();
    darek.hide();
}

void RabbitJump::pressed() {
    body.setScale(1, crouchScale);
    player.setPosition(player.position() + Point{0, crouchDrop});
}

// A jump waits for the slides, so that it starts from firm ground and has an island to reach.
void RabbitJump::released() {
    if (!isSliding) jump();
}

void RabbitJump::slidesEnded() {
    if (phase == Phase::Acting) jump();
}

void RabbitJump::jump() {
    playSound(Sound::PlaceSound);
    body.setScale(1);
    fallSpeed = -std::clamp(strongestJump * charge / framesToFullPower, weakestJump, strongestJump);
}

void RabbitJump::step() {
    if (fallSpeed) fly();
    const double power = std::min(1.0 * charge / framesToFullPower, 1.0);
    scaler.setBox(scaler.box().leftPart(power * barBox.inset(barRim).width));
}

void RabbitJump::fly() {
    const Point velocity{forwardSpeed, 1.0 * *fallSpeed};
    player.setPosition(player.position() + velocity);
    body.leap(velocity);
    ++*fallSpeed;

    if (touches(*target)) {
        standOn(*target);
        playSound(Sound::Hit, 0.5);
        shakeScreen();
        cross();
        collectGift();
    } else if (touches(*home)) {
        standOn(*home);
        phase = Phase::Ready;
        charge = 0;
    } else if (player.position().y > lostBelowY) {
        fallSpeed.reset();
        fallOff(player.position().y + fallDepth, fallTime);
    }
}

bool RabbitJump::touches(const Ledge& ledge) const {
    return feetBox.moved(player.position()).overlaps(ledge.body().topPart(turfDepth));
}

void RabbitJump::standOn(const Ledge& ledge) {
    fallSpeed.reset();
    body.sit();
    player.setPosition({player.position().x, ledge.position().y - standHeight});
    darek.stopTweens();
    darek.hide();
}

void RabbitJump::collectGift() {
    hlas.show();
    popIn(hlas);
    after(cheerTime, [this] { hlas.hide(); });
    bag.setScale(std::min(bag.scale().x + bagGrowth, largestBag));

    darek.setEmoji(effectsRandom().pick(gifts));
    darek.setBox(giftBox.moved({0, home->position().y}));
    darek.setAlpha(1);
    darek.tween({.y = darek.box().y - giftRise, .alpha = 0.6}, giftTime, Ease::Linear, [this] { darek.hide(); });
}

void RabbitJump::showNew() {
    darek.show();
    const double narrowing = narrowingPerPoint * static_cast<double>(score()) + random().real(0, widthSpread);
    target->setWidth(std::clamp(widestIsland - narrowing, narrowestIsland, widestIsland));
    const double y =
        std::clamp(home->position().y + random().real(-islandStep, islandStep), highestIsland, lowestIsland);
    target->setPosition({target->position().x, y});
}

void RabbitJump::illustrate(Node& picture) {
    picture.add<Card>("sky", picture.bounds().inset(0, -4), CardStyle::flat(theme::blueTile, 12));
    picture.add<Ledge>("from", Ledge::Kind::Island, Rect{30, 80, 76, 40});
    picture.add<Ledge>("to", Ledge::Kind::Island, Rect{190, 80, 64, 40});
    for (int dot = -2; dot <= 4; ++dot) {
        const Point place{146 + 19.0 * dot, 12 + 3.6 * dot * dot};
        picture.add<Card>("arc", Rect::around(place, {7, 7}), CardStyle::flat(theme::mutedInk, theme::pillCorner));
    }
    picture.add<Rabbit>("body", Point{64, 80});
    picture.add<Label>("points", Rect{250, 40, 50, 30}, "+1", TextStyle{22});
}

} // namespace quorbix
