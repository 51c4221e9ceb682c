/*
 * Runs a climbing game as a state machine that is stepped once per frame. An anchor circles the
 * climber until a tap throws it; a rock it hits pulls the climber up, and a miss costs a spare
 * anchor. Rocks, star and spare anchor are few and are moved up again once they fall far enough
 * behind, so the climb has no end. Upwards means a smaller y. Things live in the scaled world
 * node, which showView shifts to follow the climber.
 */
#include "games/arcade/climb/anchor_climb.hpp"

#include "games/arcade/heading.hpp"
#include "games/arcade/scenery.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr double worldScale = 0.815;
constexpr double worldMiddleX = 240;
/// So low that a rock has left the screen before it is moved up.
constexpr Point start{240, 700};
constexpr double scrollOffset = 100;
// The last rock must be the highest, as the constructor takes it for the top one.
constexpr std::array<Point, 4> firstRocks{{{165, 735}, {90, 500}, {250, 240}, {110, -70}}};

constexpr int degreesPerFrame = 7;
constexpr int radius = 60;
constexpr int ropeSpeed = 20;
constexpr int ropeLength = 400;
constexpr double ropeWidth = 5;
constexpr Size anchorSize{30, 30};
constexpr Size climberSize{48, 70};
constexpr double stepOntoRock = 15;

// How far below the climber a thing is moved up again.
constexpr double rockLag = 150;
constexpr double starLag = 200;
constexpr double bonusLag = 300;
// A rock nearer than this to the top rock stays where it is. That includes the top rock itself, at
// distance 0, so it is never placed above itself.
constexpr double leastWayToTop = 330;

// Where it goes then: a star above the climber, a spare anchor beside and above the highest rock.
constexpr double starLead = 800;
constexpr int bonusNearest = 100;
constexpr int bonusFarthest = 180;
constexpr int bonusLowest = 1000;
constexpr int bonusHighest = 1500;

constexpr double unitsPerPoint = 10;
constexpr int starPoints = 25;
constexpr int mostSpares = 2;
constexpr Millis starTime = 13 * frameTime;
constexpr Millis bonusTime = 11 * frameTime;
constexpr Millis missTime = 13 * frameTime;

std::vector<ClimbRock*> addRocks(Node& world) {
    std::vector<ClimbRock*> rocks;
    rocks.reserve(firstRocks.size());
    for (const Point place : firstRocks) {
        rocks.push_back(&world.add<ClimbRock>(numbered("item", rocks.size() + 1), place));
    }
    return rocks;
}

ClimbPrize& addStar(Node& world) { return world.add<ClimbPrize>("star", Point{370, 420}, "⭐"); }
ClimbPrize& addSpare(Node& world) { return world.add<ClimbPrize>("bonus", Point{380, -260}, "⚓"); }

Node& addHint(Node& game) {
    return scenery::addHint(game, "info", band(668, 42, 36), "Tap to throw the anchor at a rock");
}

Node& addRope(Node& parent) {
    Node& rope = parent.add<Card>("canvas", Rect{}, CardStyle::flat(Color{0xFFCC00}, ropeWidth / 2));
    // Turns the rope about the middle of its left end, which stretch puts at the starting point.
    // From 0, 0 to 30, 40 it is 50 long and turned by about 53 degrees.
    rope.setPivot({0, 0.5});
    return rope;
}

void stretch(Node& rope, Point from, Point to) {
    rope.setBox({from.x, from.y - ropeWidth / 2, distance(from, to), ropeWidth});
    rope.setRotation(degreesOf(to - from));
}

/// Unturned, it is thrown to the right.
Node& addAnchor(Node& parent, Point centre) {
    Node& anchor = parent.add("kotva", Rect::around(centre, anchorSize));
    // The icon is larger than the anchor's own box, which is what the collision tests use.
    anchor.add<IconView>("icon", anchor.bounds().inset(-7), Icon{"anchor"}, theme::ink).setRotation(-90);
    return anchor;
}

} // namespace

AnchorClimb::AnchorClimb(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, bc{addGorge()}, world{add("world", Rect{})}, rocks{addRocks(world)},
      top{rocks.back()}, star{addStar(world)}, bonus{addSpare(world)}, rope{addRope(world)},
      kotva{addAnchor(world, start)}, climber{world.add("climber", Rect::around(start, climberSize))},
      hero{climber.add<Hiker>("hero", climber.bounds())}, info{addHint(*this)} {
    world.setScale(worldScale);
    addExit("btnPause").onPress([this] { handOver(); });
    addScorePill("counter");
    auto& lives = add<Card>("lives", top_bar::clock, buttons::pill.card);
    for (const Rect place : centredRow(mostSpares, {26, 26}, lives.bounds(), 10)) {
        // The pale outline stays when setSpares hides the gold icon over it, so a used anchor
        // still shows as an empty place.
        lives.add<IconView>("outline", place, Icon{"anchor"}, theme::glass);
        spareIcons.push_back(
            &lives.add<IconView>(numbered("kotva", spareIcons.size() + 1), place, Icon{"anchor"}, theme::gold));
    }
    setSpares(mostSpares);
    // Puts the anchor on its circle for the first view, before any frame has run.
    reach = radius;
    placeAnchor();
    showView();

    bc.onPress([this] { throwRope(); });
    everyFrame([this] { makeRope(); });
}

Drawing& AnchorClimb::addGorge() {
    // height() reads the climber, so this can be painted only once the climber exists.
    return add<Drawing>("bc", bounds(), [this](Painter& painter, Rect view) { paintGorge(painter, view, height()); });
}

double AnchorClimb::height() const { return start.y - climber.centre().y; }

void AnchorClimb::throwRope() {
    if (phase != Phase::Circling) return;
    phase = Phase::Flying;
    playSound(Sound::PlaceSound, 1, 0, 20ms);
    info.hide();
}

void AnchorClimb::makeRope() {
    setScore(static_cast<Score>(std::floor((height() + extra) / unitsPerPoint)));
    // Collisions come before the test for a miss, so an anchor that touches a rock at the rope's
    // very end still holds. The reach grows from 60 by 20 a frame and passes 400 after 18 frames,
    // at 420.
    checkCollision();
    if (phase == Phase::Flying && reach > ropeLength) checkLife();

    switch (phase) {
    case Phase::Circling: circle(); break;
    case Phase::Flying:
        reach += ropeSpeed;
        placeAnchor();
        break;
    case Phase::Climbing: climb(); break;
    }
    showView();
}

void AnchorClimb::checkCollision() {
    const double y = climber.centre().y;
    for (ClimbRock* rock : rocks) {
        // The anchor must be above the climber's centre, so a rock below cannot be hooked. While
        // climbing the test goes on holding, and hook then aims the pull afresh.
        if (phase != Phase::Circling && kotva.centre().y < y && rock->box().overlaps(kotva.box())) hook(*rock);
        if (rock->position().y > y + rockLag && distance(rock->position(), top->position()) > leastWayToTop) {
            rock->placeAbove(*top);
            top = rock;
        }
    }
    if (star.centre().y > y + starLag) moveStar();
    if (bonus.centre().y > y + bonusLag) setPosBonus();
    if (meets(bonus)) catchBonus();
    if (meets(star)) catchStar();
}

void AnchorClimb::hook(ClimbRock& rock) {
    rock.stopSwaying();
    kotva.setCentre({kotva.centre().x, rock.centre().y});
    // hook is called again during the climb, so the phase is tested before it changes and the
    // debris flies once per throw.
    if (phase == Phase::Flying) scatterDebris(world, kotva.centre(), theme::paperLip);
    phase = Phase::Climbing;
    target = &rock;

    // The aim lies half a rock's height above the place where the climber will stand, so the edge
    // is passed before the aim is reached. For a rock 40 high, the aim is 75 above the rock's
    // centre and the standing place 55.
    const Point aim = kotva.centre() - Point{0, rock.box().height + climberSize.height / 2};
    pull = headingOf(degreesOf(aim - climber.centre())) * ropeSpeed;
    hero.setStance(Hiker::Stance::Reaching);
    hero.setScale(pull.x > 0 ? 1 : -1, 1);
}

bool AnchorClimb::meets(const ClimbPrize& prize) {
    const bool byAnchor = phase != Phase::Circling && kotva.box().overlaps(prize.box());
    const bool byHero = phase == Phase::Climbing && climber.box().overlaps(prize.box());
    // Touching a prize in flight ends the throw without costing a spare anchor. This test thus
    // changes the phase, and the later one for the star sees the change.
    if (byAnchor && phase == Phase::Flying) phase = Phase::Circling;
    return byAnchor || byHero;
}

void AnchorClimb::catchStar() {
    // Contact can last for several frames, so points are given only when take() accepts the catch.
    if (!star.take(starTime, [this] { moveStar(); })) return;
    playSound(Sound::SuccessSound);
    // Kept in units of height, not in points: 25 * 10 = 250 units raise the score by 25.
    extra += starPoints * unitsPerPoint;
    floatPoints(*this, pointFrom(world, star.centre()), starPoints);
}

void AnchorClimb::catchBonus() {
    if (!bonus.take(bonusTime, [this] { setPosBonus(); })) return;
    playSound(Sound::SuccessSound);
    // With both spares in hand, a further one adds nothing.
    setSpares(std::min(livesCount + 1, mostSpares));
}

void AnchorClimb::moveStar() { star.setCentre({random().real(gorgeLeft, gorgeRight), climber.centre().y - starLead}); }

void AnchorClimb::setPosBonus() {
    const int aside = random().between(bonusNearest, bonusFarthest);
    // The distance is measured from the rock's sides. If the top rock spans x 200 to 260, the
    // centre falls within 20 to 100 or 360 to 440, before it is held inside the gorge.
    const double x = random().chance(0.5) ? top->box().x - aside : top->box().right() + aside;
    bonus.setCentre({std::clamp(x, gorgeLeft, gorgeRight), top->box().y - random().between(bonusLowest, bonusHighest)});
}

void AnchorClimb::checkLife() {
    // Set before the movement step of the same frame, so circle() at once brings the anchor back
    // to its radius.
    phase = Phase::Circling;
    playSound(Sound::WrongRabbit);
    // Most misses end beyond the screen's edge, where a mark would be lost.
    const Point end = pointFrom(world, kotva.centre());
    const Rect seen = bounds().inset(30);
    auto& redstar =
        add<AnswerMark>(Point{std::clamp(end.x, seen.x, seen.right()), std::min(end.y, seen.bottom())}, "redstar");
    redstar.showWrong();
    redstar.after(missTime, [&redstar] { redstar.remove(); });

    // Two spares allow two misses, and the third ends the game.
    if (livesCount == 0) return handOver();
    setSpares(livesCount - 1);
}

void AnchorClimb::circle() {
    // bearing stays the one last drawn, so a throw leaves along the line the player saw.
    bearing = nextBearing;
    nextBearing = (bearing + degreesPerFrame) % 360;
    reach = radius;
    placeAnchor();
}

void AnchorClimb::placeAnchor() {
    kotva.setCentre(climber.centre() + headingOf(bearing) * reach);
    kotva.setRotation(bearing);
}

void AnchorClimb::climb() {
    const Rect rock = target->box();
    // Moves on by one pull per frame until the climber's feet are level with the rock's top edge
    // or above it.
    if (climber.box().bottom() > rock.y) return climber.setCentre(climber.centre() + pull);

    const double x = kotva.centre().x;
    // The anchor can catch with its centre up to 15 beside the rock, half its width, so the step
    // of 15 brings the climber onto it. On a rock from 200 to 300, an anchor at 190 gives 205 and
    // one at 330 would give 300.
    climber.setCentre({x < rock.x ? x + stepOntoRock : std::min(x, rock.right()), rock.y - climberSize.height / 2});
    hero.setStance(Hiker::Stance::Standing);
    phase = Phase::Circling;
    reach = radius;
}

void AnchorClimb::showView() {
    stretch(rope, climber.centre(), kotva.centre());
    // This keeps the climber at y 700 - 100 = 600 on the screen whatever the height, and the
    // world's x of 240 in the middle.
    const Point place{bounds().centre().x - worldScale * worldMiddleX,
                      start.y - worldScale * climber.centre().y - scrollOffset};
    // The gorge depends on the height, so it is repainted only when the view has moved. The rope
    // is stretched before this, as the anchor moves even while the climber stands.
    if (place == world.position()) return;
    world.setPosition(place);
    bc.repaint();
}

void AnchorClimb::setSpares(int count) {
    livesCount = count;
    for (int i = 0; i < mostSpares; ++i) spareIcons[i]->setVisible(i < count);
}

// A still scene built from the game's own parts. The label's +25 is plain text and has to be kept
// equal to starPoints by hand.
void AnchorClimb::illustrate(Node& picture) {
    constexpr Point hand{70, 70};
    // A point that hides the method of the same name within this function.
    constexpr Point hook{196, 40};
    picture.add<ClimbRock>("from", Point{0, 84}).setScale(0.6);
    picture.add<ClimbRock>("to", Point{150, 4}).setScale(0.7);
    stretch(addRope(picture), hand, hook);
    addAnchor(picture, hook).setRotation(degreesOf(hook - hand));
    picture.add<Hiker>("hero", Rect::around(hand - Point{0, 3}, Hiker::figure)).setStance(Hiker::Stance::Reaching);
    picture.add<Picture>("star", Rect{200, 76, 34, 34}, "⭐");
    picture.add<Label>("points", Rect{238, 78, 56, 30}, "+25", TextStyle{22, theme::right});
}

} // namespace quorbix
