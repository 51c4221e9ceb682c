/*
 * Runs a race from a single flick: the touch sets speed and heading, then a step per frame moves
 * the car until it leaves the road or slows down. A `Run` holds the state of one try and goes from
 * Waiting through Pressed and Driving to Ended. It reports its result once to `FlickRace::finish`,
 * which stores the best, saves the game and puts the result sheet on the run. From there `restart`
 * begins again with a new `Run`.
 */
#include "games/arcade/race/flick_race.hpp"

#include "games/arcade/heading.hpp"
#include "games/arcade/race/race_result.hpp"
#include "games/arcade/race/race_track.hpp"
#include "games/arcade/scenery.hpp"
#include "services/leaderboard.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr double fullTrackWidth = 640;
constexpr Point carStart{200, 620};
/// From this height on the track moves, and the car stays.
constexpr double scrollY = 400;

constexpr Millis armingTime = 200ms;
constexpr Millis shortestFlick = 25ms;
constexpr double flickFactor = 30;
constexpr double slowingPerFrame = 0.25;
constexpr double slowestSpeed = 0.5;
constexpr double unitsPerPoint = 100;
constexpr Score stopBonus = 25;
constexpr Millis plungeTime = 500ms;
constexpr int engineLoops = 999;

/// Keeps the top bar readable over the kerbs.
constexpr CardStyle barShade = CardStyle::flat(theme::ink.faded(0.85), {0, theme::cardCorner});

} // namespace

/// One try, from the waiting car to its stop or crash.
class FlickRace::Run : public Node {
public:
    Run(Node& parent, FlickRace& race) : Node{parent, "race"}, game{race} {
        tfSpeed.setNumber(0);
        info.setNumber(0);
        // Neither touches nor frames are handled before this delay is over, so a press made
        // earlier does not count.
        after(armingTime, [this] {
            onScreenTouch([this](const Touch& touch) { touched(touch); });
            everyFrame([this] {
                if (phase == Phase::Driving) drive();
            });
        });
    }

private:
    enum class Phase { Waiting, Pressed, Driving, Ended };

    void touched(const Touch& touch) {
        const bool isBelow = touch.at.y > RaceTrack::startLineY;
        if (touch.phase == TouchPhase::Press && phase == Phase::Waiting && isBelow) {
            phase = Phase::Pressed;
            pressTime = now();
            pressX = touch.at.x;
            car.releaseBrakes();
        } else if (touch.phase == TouchPhase::Release && phase == Phase::Pressed) {
            // A finger lifted below the line ends the try as a crash with 0 points. The two tests
            // exclude each other, so one release cannot both end and launch.
            if (isBelow) end(0, true);
            if (touch.at.y < RaceTrack::startLineY) launch(touch.at);
        }
    }

    void launch(Point release) {
        phase = Phase::Driving;
        notice.hide();
        game.playSound(Sound::Motor2, 1, 0, 100ms);
        game.playSound(Sound::Engine, 1, engineLoops);

        // The length runs from the pressed x at the car's height, not from the finger's own
        // height. With the press at x 200 and the release at (200, 320), it is 620 - 320 = 300;
        // within 150 ms that gives 30 * 300 / 150 = 60 units a frame. The lower limit of 25 ms
        // keeps the divisor from 0 and caps what a very short flick can yield.
        const double length = std::floor(distance({pressX, origin.y}, release));
        speed = flickFactor * length / static_cast<double>(std::max(now() - pressTime, shortestFlick).count());
        info.setNumber(static_cast<Score>(speed));
        // The direction is taken from the car, not from the press, so where the finger went down
        // affects the speed alone.
        const double degrees = degreesOf(release - origin);
        heading = headingOf(degrees);
        car.setRotation(degrees);
    }

    void drive() {
        driven += speed;
        // Only the way up the screen counts, hence the minus sign, as y grows downwards. A
        // straight run from speed 60 lasts 239 frames and covers 7229.75 units, which makes 72
        // points before the bonus.
        const auto result = static_cast<Score>(-heading.y * driven / unitsPerPoint);
        tfSpeed.setNumber(result);
        // Straight up, the car itself moves 220 units, from y 620 to 400; whatever it drives
        // beyond that shifts the track the other way. A launch needs a release above y 540 while
        // the car waits at 620, so the heading points upwards and the divisor is not 0.
        const double onScreen = std::min(driven, (scrollY - origin.y) / heading.y);
        car.setCentre(origin + heading * onScreen);
        track.scrollTo(heading * (onScreen - driven));
        speed -= slowingPerFrame;

        // Tested after the car and the track have moved, and before the stop, so a car that leaves
        // the road in its last frame gets no bonus.
        if (!track.holds(car.hitBox())) {
            scatterDebris(*this, car.centre(), "💦", 6);
            car.tween({.scale = 0}, plungeTime, Ease::Linear);
            end(result, true);
        } else if (speed < slowestSpeed) {
            tfSpeed.setNumber(result + stopBonus);
            floatPoints(*this, {car.centre().x, scrollY - 50}, stopBonus);
            end(result + stopBonus, false);
        }
    }

    void end(Score result, bool crashed) {
        // Set first, so that the frame handler no longer drives once the result is handed over.
        phase = Phase::Ended;
        game.finish(result, crashed);
    }

    // Members are built in this order: `origin` needs `game` and must be ready for `car`, and
    // `shade` must exist before its two pills.
    FlickRace& game;
    RaceTrack& track = add<RaceTrack>(fullTrackWidth * game.rules.trackScale, game.rules.sea);
    Point origin = carStart + Point{random().real(-1, 1) * game.rules.startSpread, 0};
    RaceCar& car = add<RaceCar>(origin);
    Node& shade = add<Card>("shade", bounds().topPart(top_bar::height), barShade);
    Pill& tfSpeed = shade.add<Pill>("tf_speed", top_bar::score, Icon{"star"});
    Pill& info = shade.add<Pill>("info", top_bar::clock, Icon{"speed"});
    Node& notice = scenery::addHint(*this, "tf_notice", band(300, 64, 66), "Flick from below the line\nup the road");

    Phase phase = Phase::Waiting;
    Millis pressTime{};
    double pressX = 0;
    Point heading;
    double speed = 0; ///< units a frame
    double driven = 0;
};

FlickRace::FlickRace(Node& parent, AppShell& appShell, const RaceRules& raceRules)
    : GameClip{parent, appShell}, rules{raceRules} {
    addExit().onPress([this] {
        shell.stopAllSounds();
        leaveToMenu();
    });
    restart();
}

void FlickRace::restart() { run.replace(add<Run>(*this)).lower(); }

void FlickRace::finish(Score result, bool crashed) {
    // The engine loops, so it has to be silenced here, and before the closing sound, which would
    // otherwise be cut off as well.
    shell.stopAllSounds();
    playSound(crashed ? Sound::RacingDied : Sound::SuccessSound);

    Store& bests = shell.store("brosquel");
    bests.defaultGroup({{"best1", 0}, {"best2", 0}});
    // Compared before the new value is stored, since afterwards the two would be equal. Matching
    // the old best is no record.
    const bool isRecord = result > bests.number(rules.bestKey);
    if (isRecord) {
        bests.set(rules.bestKey, result);
        bests.flush();
    }
    shell.saveGame(result, entry.game);

    // The best is read again here, so a record shows up as the new best on the sheet.
    run->add<RaceResult>(
        RaceResult::Outcome{crashed, result, bests.number(rules.bestKey), isRecord}, [this] { restart(); },
        [this, result] { submit(shell, entry.game, result); });
}

void FlickRace::illustrate(Node& picture) {
    auto& road = picture.add<Card>("road", picture.bounds().centred({130, 120}), CardStyle::flat(Color{0x434A58}, 10));
    road.add<Card>("line", Rect{0, 42, 130, 5}, CardStyle::flat(theme::white, 0));
    road.add<RaceCar>(Point{65, 80}).setScale(0.8);
    road.add<IconView>("way", Rect{47, 2, 36, 36}, Icon{"keyboard_double_arrow_up"}, theme::gold);
    picture.add<IconView>("flick", Rect{28, 36, 48, 48}, Icon{"swipe_up"}, theme::mutedInk);
    // The text repeats `stopBonus` by hand, so a change of one calls for a change of the other.
    picture.add<Label>("points", Rect{238, 44, 60, 30}, "+25", TextStyle{22, theme::right});
}

} // namespace quorbix
