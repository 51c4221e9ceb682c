/*
 * Drives the app with random taps, drags, keys and waits. Places to touch come from the nodes that
 * are touchable at that moment, and the list is asked for anew each time because the last move may
 * have changed the screen. All chance here comes from one seeded generator, so one draw more or
 * less changes every later choice for the same seed.
 */
#include "hosts/headless/random_player.hpp"

#include "ui/theme.hpp"

namespace quorbix {
namespace {

constexpr std::array<std::string_view, 7> roundBreakers{"Exit", "Pause", "Mute", "Help", "Info", "End", "Restart"};

// Looks for the words anywhere after "btn", minding capitals: "btnEndless" counts because of
// "End", "btnSend" does not.
bool breaksRound(const NodeView& node) {
    return node.name.starts_with("btn") &&
           std::ranges::any_of(roundBreakers, [&](auto word) { return node.name.find(word) != std::string::npos; });
}

} // namespace

void RandomPlayer::playCalmly(Game game, const std::function<void()>& look) {
    constexpr int moves = 8;
    constexpr Millis introTime = 3500ms;
    constexpr Millis thinkingTime = 900ms;

    app.openGame(game);
    // The state right after opening stands for the round. Once it differs, the round is over and
    // no further tap is made.
    const std::string playing = app.state();
    for (int move = 0; move < moves; ++move) {
        app.wait(move == 0 ? introTime : thinkingTime);
        if (app.state() != playing) return;
        look();
        app.tap(onControl(true));
    }
}

void RandomPlayer::doAnything() {
    static constexpr std::array keys{Key::Back, Key::Menu, Key::Search, Key::Space, Key::Backspace};

    // Each bound below is the sum of the shares so far: 45 in 100 are taps on controls, 8 taps
    // anywhere, 15 drags, and the last 24 waits.
    const int percent = random.between(0, 99);
    if (percent < 45) {
        app.tap(onControl(!random.chance(0.15)));
    } else if (percent < 53) {
        app.tap(anywhere());
    } else if (percent < 68) {
        drag();
    } else if (percent < 70) {
        app.key(random.pick(keys));
    } else if (percent < 74) {
        app.type(std::string(1, static_cast<char>(random.between('a', 'z'))));
    } else if (percent < 75) {
        // Drawn in a statement of its own, since C++ leaves open which argument of a call is
        // worked out first, and the seed must give the same run everywhere.
        const Point place = anywhere();
        app.wheel(place, random.between(-200, 200));
    } else if (percent < 76) {
        app.focus(false);
        pause(2s);
        app.focus(true);
    } else {
        pause(percent < 98 ? 1200ms : 40s);
    }
    if (random.chance(0.5)) pause(150ms);
}

void RandomPlayer::seekExit() {
    // The top bar's exit goes by other names in some games.
    std::vector<NodeView> exits = touchableNodes(app.stage());
    // Kept if either the name or the box fits.
    std::erase_if(exits, [](const NodeView& node) { return node.name != "btnExit" && node.box != top_bar::exit; });
    // An exit may only lead to a question, and back.
    app.tap(!exits.empty() && random.chance(0.8) ? exits.back().centre() : onControl(false));
    pause(1s);
}

Point RandomPlayer::anywhere() {
    // A finger that is down may leave the stage.
    const Rect reach = stageBox.inset(-10);
    return {std::round(random.real(reach.x, reach.right())), std::round(random.real(reach.y, reach.bottom()))};
}

Point RandomPlayer::onControl(bool isCalm) {
    std::vector<NodeView> controls = touchableNodes(app.stage());
    if (isCalm) std::erase_if(controls, breaksRound);
    if (controls.empty()) return anywhere();

    // A board may be one node with many places to touch.
    const Rect box = random.pick(controls).box;
    // Stays within the middle nine tenths of the box: at a width of 100, at most 45 from the
    // centre.
    const Point spread{random.real(-0.45, 0.45) * box.width, random.real(-0.45, 0.45) * box.height};
    const Point place = box.centre() + spread;
    return {std::round(place.x), std::round(place.y)};
}

void RandomPlayer::drag() {
    Point place = random.chance(0.7) ? onControl(true) : anywhere();
    app.touch(TouchPhase::Press, place);
    for (int left = random.between(1, 6); left > 0; --left) {
        const Point step{1.0 * random.between(-60, 60), 1.0 * random.between(-60, 60)};
        // A step counts from the last place, and steps can add up to a place off the stage.
        place = random.chance(0.6) ? place + step : onControl(true);
        app.touch(TouchPhase::Move, place);
        if (random.chance(0.3)) pause(400ms);
    }
    // Every press gets its release, so no finger stays down for the next move.
    app.touch(TouchPhase::Release, place);
}

void RandomPlayer::pause(Millis longest) { app.wait(Millis{random.between(1, static_cast<int>(longest.count()))}); }

} // namespace quorbix
