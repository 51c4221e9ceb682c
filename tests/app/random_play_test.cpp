// Every game stands up to any input. QUORBIX_SEED chooses other input; `make soak` tries many.
#include "app/all_games.hpp"
#include "hosts/common/canvas.hpp"
#include "hosts/headless/parse_number.hpp"
#include "hosts/headless/random_player.hpp"
#include "stage/stage.hpp"
#include "support/player.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>

namespace quorbix {
namespace {

constexpr int movesPerPlay = 400;
constexpr int movesPerLook = 20;
constexpr double paintScale = 0.5;
constexpr int movesAfterRound = 3;
constexpr int triesToLeave = 300;
constexpr Millis settlingTime = 10s;
constexpr unsigned hangSeconds = 120;

enum class Mode { Normal, Relax };

std::uint32_t chosenSeed() {
    const char* given = std::getenv("QUORBIX_SEED");
    return given != nullptr ? parseNumber<std::uint32_t>(given, 0, UINT32_MAX) : 1;
}

void require(bool condition, std::string_view fault) {
    if (condition) return;
    std::cerr << "FAULT: " << fault << std::endl;
    std::_Exit(1);
}

/// Soft edges come out a little differently under another clip.
bool isAlike(Color a, Color b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) <
           0.2;
}

class Play {
public:
    Play(Game played, Mode chosen, std::uint32_t seed)
        : game{played}, mode{chosen}, app{testLibrary(), {.seed = seed, .transcript = &std::cerr}},
          player{app, seed * 1000 + static_cast<std::uint32_t>(numberOf(game) * 2) + static_cast<std::uint32_t>(mode)} {
    }

    void run() {
        app.wait(settlingTime);
        const std::size_t runningAtRest = app.stage().runningCount();
        enter();

        for (int move = 0; move < movesPerPlay; ++move) {
            if (!isPlaying()) enterAgain();
            watchRecords([this] { player.doAnything(); });
            app.paintDamage(paintScale);
            if (move % movesPerLook == 0) checkPicture();
        }

        if (!isPlaying()) enterAgain();
        for (int tries = 0; tries < triesToLeave && app.state() != "menu"; ++tries) {
            watchRecords([this] { player.seekExit(); });
        }
        require(app.state() == "menu", "no way back to the menu");
        app.wait(settlingTime);
        require(app.stage().runningCount() <= runningAtRest, "timers are left running on the menu");
    }

private:
    bool isPlaying() const { return app.state() == fmt::format("g{}", numberOf(game)); }

    void enter() {
        if (mode == Mode::Normal) return app.openGame(game);
        app.openHowTo(game);
        if (isPlaying()) return; // a random touch has turned the how-to screens off
        app.tap(app.node("btnRelax").centre());
        app.tap(app.node("btnStart").centre());
        require(isPlaying(), "the start button did not start the game");
    }

    void enterAgain() {
        for (int move = 0; move < movesAfterRound && app.state() == "over"; ++move) player.doAnything();
        if (app.state() == "exited") app.restart(HeadlessApp::Ending::Quit);
        if (!isPlaying()) enter();
    }

    /// A node that changes without `repaint`, or draws beyond its `inkBounds`, leaves stale pixels in a window.
    void checkPicture() {
        const Bitmap patched = app.canvas(paintScale).bitmap();
        app.paint(paintScale);
        const Bitmap whole = app.canvas(paintScale).bitmap();
        for (std::size_t index = 0; index < whole.pixels.size(); ++index) {
            if (whole.pixels[index] == patched.pixels[index] || isAlike({whole.pixels[index]}, {patched.pixels[index]}))
                continue;
            const auto row = static_cast<std::size_t>(whole.width);
            require(false,
                    fmt::format("the picture is stale at {} {}", index % row / paintScale, index / row / paintScale));
        }
    }

    std::size_t recordedRounds() const {
        const StoreData data = app.store("quorbixes");
        const auto history = data.find(fmt::format("progress{}", numberOf(game)));
        return history != data.end() && history->second.list() != nullptr ? history->second.list()->size() : 1;
    }

    void watchRecords(const std::function<void()>& move) {
        const std::size_t before = recordedRounds();
        move();
        require(recordedRounds() <= before + 1, "a round was recorded twice");
    }

    Game game;
    Mode mode;
    HeadlessApp app;
    RandomPlayer player;
};

class RandomPlay : public testing::TestWithParam<int> {};

// Each play has a process of its own, so that a crash or a hang still leaves its commands to be printed.
TEST_P(RandomPlay, NeverBreaksTheGame) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Game game = *gameByNumber(GetParam());
    const std::uint32_t seed = chosenSeed();

    const auto play = [&](Mode mode) {
        alarm(hangSeconds);
        Play{game, mode, seed}.run();
        std::exit(0);
    };
    for (const Mode mode : {Mode::Normal, Mode::Relax}) {
        if (mode == Mode::Relax && !entryOf(game).has(trait::relax)) continue;
        EXPECT_EXIT(play(mode), testing::ExitedWithCode(0), "")
            << "QUORBIX_SEED=" << seed << ". To replay, save this output and run:\n"
            << "sed -n 's/^\\[  DEATH   \\] //p' FILE | build/quorbix-drive --seed " << seed;
        if (HasFailure()) return;
    }
}

std::vector<int> gameNumbers() {
    std::vector<int> numbers;
    for (const auto& [game, clip] : allGames().clips) numbers.push_back(numberOf(game));
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RandomPlay, testing::ValuesIn(gameNumbers()),
                         [](const auto& each) { return fmt::format("g{}", each.param); });

} // namespace
} // namespace quorbix
