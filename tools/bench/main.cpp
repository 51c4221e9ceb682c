// quorbix-bench: prints the app's figures for speed and memory beside their aims.
#include "bench/windowed_app.hpp"
#include "content/library.hpp"
#include "hosts/common/assets.hpp"
#include "hosts/headless/random_player.hpp"
#include "shell/app_shell.hpp"
#include "stage/stage.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <thread>

namespace quorbix {
namespace {

using Clock = std::chrono::steady_clock;

void report(std::string_view what, double figure, std::string_view unit, double aim) {
    // A figure equal to its aim counts as missed. A miss is only printed and does not change the
    // exit status.
    fmt::print("{:<44}{:>8.2f} {:<4} aim: under {}{}\n", what, figure, unit, aim, figure < aim ? "" : "  MISSED");
}

// Takes a copy, as it sorts. For an even count it gives the upper of the two middle figures: 1, 2,
// 3, 4 gives 3. An empty list throws.
double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures.at(figures.size() / 2);
}

// `runs` must be at least 1, or `median` has nothing to pick from.
double medianOf(int runs, const std::function<double()>& measure) {
    std::vector<double> figures(runs);
    std::ranges::generate(figures, measure);
    return median(figures);
}

void measureWindow(const std::filesystem::path& buildFolder) {
    constexpr Seconds introTime = 5s;
    constexpr Seconds restTime = 5s;
    const std::filesystem::path program = buildFolder / "quorbix";
    const std::filesystem::path scratch = buildFolder / "bench-scratch";

    // Each run builds an app of its own, which is destroyed before the next run begins.
    const auto start = [&] { return WindowedApp{program, scratch}.timeToFirstFrame().count(); };
    report("start to first frame", medianOf(5, start), "ms", 100);

    const WindowedApp app{program, scratch};
    // Sleeps in real time, as this app runs in a process of its own; the intro must be over before
    // the menu can be measured at rest.
    std::this_thread::sleep_for(introTime);
    const auto before = app.processorTime();
    std::this_thread::sleep_for(restTime);
    // The share of one processor over the rest: 10 ms of processor time in 5 s comes to 0.2 %.
    report("processor on the menu at rest", 100 * ((app.processorTime() - before) / restTime), "%", 0.3);
    report("resident on the menu at scale 1", residentMebibytes(app.process().procFolder()), "MiB", 40);
}

/// From the menu, the time until the game's first frame is painted.
void measureEntries(const Library& library) {
    HeadlessApp app{library, {}};
    std::vector<double> times;
    const std::vector<Game> games = app.playableGames();
    for (const Game game : games) {
        app.openMenu();
        // The menu is settled and painted before the clock starts, so leaving the previous game is
        // not charged to the next one.
        app.wait(1s);
        app.paint(1);
        const auto start = Clock::now();
        app.openGame(game);
        app.paint(1);
        times.push_back(std::chrono::duration<double, std::milli>{Clock::now() - start}.count());
    }
    // `times` runs parallel to `games`, so the offset of the slowest time names its game. With no
    // games, `median` throws on the next line before `worst` is read.
    const auto worst = std::ranges::max_element(times);
    report(fmt::format("entering a game: median of {}", games.size()), median(times), "ms", 25);
    report(fmt::format("entering a game: slowest ({})", numberOf(games[worst - times.begin()])), *worst, "ms", 25);
}

/// Plays every game twice over, with nothing else in the process, and prints the resident size on the menu before
/// and after each pass. The window's own buffers are not counted.
void playEveryGameTwice() {
    const Library library{findAssets()};
    HeadlessApp app{library, {}};
    const auto onTheMenu = [&] {
        app.openMenu();
        app.wait(1s);
        app.paintDamage(1);
        // `measureMemoryOverGames` reads these lines through a pipe and expects three bare
        // numbers, so nothing else may be printed to standard output before them.
        fmt::print("{}\n", residentMebibytes("/proc/self"));
    };
    onTheMenu();
    for (int pass = 0; pass < 2; ++pass) {
        for (const Game game : app.playableGames()) {
            // Both passes start the random player with the same arguments, so that the second
            // repeats the first as closely as possible and its growth can be told apart from new
            // play.
            RandomPlayer{app, 1}.playCalmly(game, [&] { app.paintDamage(1); });
        }
        onTheMenu();
    }
}

// Runs this same program again as a child, so that the figures are free of what the other
// measurements leave in memory.
void measureMemoryOverGames(const std::filesystem::path& program) {
    const std::string command = program.string() + " --every-game-twice";
    // The deleter closes the pipe and waits for the child, also when an exception leaves the
    // function.
    std::unique_ptr<FILE, decltype(&pclose)> child{popen(command.c_str(), "r"), pclose};
    double menu = 0;
    double firstPass = 0;
    double secondPass = 0;
    // `fscanf` tells how many numbers it read, so a child that fails before its last figure is
    // noticed here.
    if (!child || std::fscanf(child.get(), "%lf %lf %lf", &menu, &firstPass, &secondPass) != 3) {
        throw std::runtime_error{"the pass through every game gave no figures"};
    }
    report("resident on the menu at scale 1, no window", menu, "MiB", 40);
    report("the same after every game at scale 1", firstPass, "MiB", 60);
    // Only the second pass is held against this aim, as the first may fill caches: 41.2 MiB and
    // then 41.9 MiB is a growth of 0.7.
    report("growth on a second pass through every game", secondPass - firstPass, "MiB", 1);
}

/// A game with a history chart, 100,000 rounds long.
void measureLongHistory(const Library& library, const std::filesystem::path& scratch) {
    constexpr int rounds = 100'000;
    constexpr Game game = Game::Synonyms1;
    const std::string number = std::to_string(numberOf(game));
    Random random{1};
    // Starts with one 0 ahead of the rounds, so the list holds 100,001 entries once it is filled.
    std::vector<std::int64_t> scores{0};
    for (int round = 0; round < rounds; ++round) scores.push_back(random.between(0, 5000));

    // Clears what an earlier run left, so the history always starts from an empty folder.
    std::filesystem::remove_all(scratch);
    HeadlessApp app{library, {.dataFolder = scratch}};
    app.stage().handle([&] {
        Store& store = app.shell().store("quorbixes");
        store.set("progress" + number, listOf(scores));
        store.flush();
    });
    // The history was put in after the app had started, so the app is started again on the stored
    // list.
    app.restart(HeadlessApp::Ending::Quit);
    app.wait(5s);
    app.openHowTo(game);
    // The button is not always there, and asking for a missing node throws, hence the look before
    // the tap.
    if (!nodesNamed(app.stage(), "btnLater").empty()) app.tap(app.node("btnLater").centre());
    app.wait(1s);
    // Painted once before the clock starts, so the first figure covers the tap and the chart, not
    // the how-to screen's own first frame.
    app.paint(1);

    auto start = Clock::now();
    app.tap(app.node("p" + number).centre());
    app.paint(1);
    report("showing a history of 100,000 rounds",
           std::chrono::duration<double, std::milli>{Clock::now() - start}.count(), "ms", 100);
    report("a frame of it at scale 2", medianOf(5, [&] { return app.paint(2).count(); }), "ms", 16);

    start = Clock::now();
    app.stage().handle([&] { app.shell().mainStore.saveProgress(1, game); });
    report("saving one more round to it", std::chrono::duration<double, std::milli>{Clock::now() - start}.count(), "ms",
           100);
    // The 100,001 entries put in above and the round just saved make 100,002, which is `rounds +
    // 2`. Checked after the clock has been read, so the look into the store is not timed.
    if (app.store("quorbixes").at("progress" + number).list()->size() != rounds + 2) {
        throw std::runtime_error{"the long history was not saved"};
    }
}

void measureFrames(const Library& library) {
    HeadlessApp app{library, {}};
    // No app time passes between the seven paints, so they show the same moment, and the median
    // drops a stray slow one.
    const auto frame = [&] { return medianOf(7, [&] { return app.paint(2).count(); }); };
    app.openMenu();
    app.wait(1s);
    report("whole frame at scale 2: menu", frame(), "ms", 5);

    std::vector<double> frames;
    const std::vector<Game> games = app.playableGames();
    // The menu's figure has been printed by now; without games there is no median or worst to
    // report.
    if (games.empty()) return;
    for (const Game game : games) {
        double slowest = 0;
        // Each moment of play that is handed back is timed, and only the slowest one stands for
        // the game.
        RandomPlayer{app, 1}.playCalmly(game, [&] { slowest = std::max(slowest, frame()); });
        frames.push_back(slowest);
    }
    const auto worst = std::ranges::max_element(frames);
    report("whole frame at scale 2: median game", median(frames), "ms", 5);
    report(fmt::format("whole frame at scale 2: worst game ({})", numberOf(games[worst - frames.begin()])), *worst,
           "ms", 16);
}

/// Taps neighbours all over the boards that cascade, and times each frame that holds more than any before it.
void measureCascades(const Library& library) {
    constexpr int moves = 150;
    constexpr int framesPerMove = 8;
    constexpr double cellSide = 54;
    HeadlessApp app{library, {}};
    Random random{1};
    double slowest = 0;
    for (const Game game : {Game::DuzezuvadOraru, Game::Darozeza, Game::ZuvarudeVedi}) {
        app.openGame(game);
        const std::string playing = app.state();
        std::size_t mostNodes = 0;
        // Up to 150 moves of 8 frames, 1,200 frames a game, but it ends early once the app leaves
        // the state in which the game began.
        for (int frame = 0; frame < moves * framesPerMove && app.state() == playing; ++frame, app.wait(frameTime)) {
            if (frame % framesPerMove == 0) {
                const Point at{random.real(20, 330), random.real(500, 650)};
                // Two taps one cell apart ask for a swap: a first tap at x = 100 is followed by
                // one at x = 154. The spot is random, so many pairs may do nothing.
                app.tap(at);
                app.tap(at + Point{cellSide, 0});
            }
            const std::size_t nodes = shownNodes(app.stage()).size();
            // Timing takes five paints, so frames with fewer nodes than the record are passed
            // over; equal ones are still timed. The record starts again for each game, while
            // `slowest` runs across all three.
            if (nodes < mostNodes) continue;
            mostNodes = nodes;
            slowest = std::max(slowest, medianOf(5, [&] { return app.paint(2).count(); }));
        }
    }
    report("whole frame at scale 2: busiest cascade", slowest, "ms", 16);
}

void measureDeals(const Library& library) {
    constexpr int languages = 22;
    constexpr int dealsEach = 20;
    HeadlessApp app{library, {}};
    std::chrono::duration<double, std::milli> slowest{};
    for (int deal = 0; deal < languages * dealsEach; ++deal) {
        // Runs through 1 to 22 and round again, so the 440 rounds give each language 20 turns with
        // each of the three games.
        app.shell().store("language").set("currentLang", deal % languages + 1);
        for (const Game game : {Game::WordSearch, Game::WordFill, Game::OneByOne}) {
            // Going back to the menu is kept outside the clock, and nothing is painted, so the
            // figure is that of opening the game alone.
            app.openMenu();
            const auto start = Clock::now();
            app.openGame(game);
            // The type is spelt out because the clock's own duration differs from `slowest`; it is
            // converted to milliseconds as a double.
            slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
        }
    }
    report("slowest word-search deal in any language", slowest.count(), "ms", 25);
}

void measureWordCheck(const Dictionary& dictionary) {
    // Words in no order, so that the cache does not flatter; every other one is spoilt at its end.
    std::vector<std::string> words = Random{1}.shuffled(dictionary.familiarWords(3, 12));
    // Spoils the words at 0, 2, 4 and so on, to mix likely misses with the hits. Each has at least
    // three letters, so `back()` is there to overwrite.
    for (std::size_t index = 0; index < words.size(); index += 2) words[index].back() = 'Q';

    const auto check = [&] {
        const auto start = Clock::now();
        const auto found = std::ranges::count_if(words, [&](const auto& word) { return dictionary.isWord(word); });
        const std::chrono::duration<double, std::micro> time = Clock::now() - start;
        // Stands before the division, so an empty list throws here too.
        if (found == 0) throw std::runtime_error{"the dictionary knows none of its words"};
        // The time for one word: 20,000 words in 10,000 us make 0.5 us.
        return time.count() / static_cast<double>(words.size());
    };
    report("word check", medianOf(9, check), "us", 1);
}

} // namespace
} // namespace quorbix

int main(int argumentCount, char** arguments) {
    try {
        // Checked before a library is loaded, since this mode loads its own and its memory is what
        // gets measured.
        if (argumentCount > 1 && std::string_view{arguments[1]} == "--every-game-twice") {
            quorbix::playEveryGameTwice();
            return 0;
        }
        // The real path of the running program, whatever the current folder: the app is looked for
        // beside it, and the child is started from it.
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        const quorbix::Library library{quorbix::findAssets()};
        quorbix::measureWindow(program.parent_path());
        quorbix::measureMemoryOverGames(program);
        quorbix::measureEntries(library);
        quorbix::measureFrames(library);
        quorbix::measureCascades(library);
        quorbix::measureDeals(library);
        quorbix::measureWordCheck(library.dictionary());
        quorbix::measureLongHistory(library, program.parent_path() / "bench-history");
    } catch (const std::exception& error) {
        // Figures already printed stay valid; the first failure skips the measurements after it.
        fmt::print(stderr, "quorbix-bench: {}\n", error.what());
        return 1;
    }
}
