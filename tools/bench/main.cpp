// quorbix-bench: prints the app's figures for speed and memory beside their aims.
#include "bench/windowed_app.hpp"
#include "content/library.hpp"
#include "hosts/common/assets.hpp"
#include "hosts/headless/random_player.hpp"
#include "shell/app_shell.hpp"

#include <fmt/format.h>

#include <thread>

namespace quorbix {
namespace {

using Clock = std::chrono::steady_clock;

void report(std::string_view what, double figure, std::string_view unit, double aim) {
    fmt::print("{:<44}{:>8.2f} {:<4} aim: under {}{}\n", what, figure, unit, aim, figure < aim ? "" : "  MISSED");
}

double median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures.at(figures.size() / 2);
}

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

    const auto start = [&] { return WindowedApp{program, scratch}.timeToFirstFrame().count(); };
    report("start to first frame", medianOf(5, start), "ms", 100);

    const WindowedApp app{program, scratch};
    std::this_thread::sleep_for(introTime);
    const auto before = app.processorTime();
    std::this_thread::sleep_for(restTime);
    report("processor on the menu at rest", 100 * ((app.processorTime() - before) / restTime), "%", 0.3);
    report("resident on the menu at scale 1", residentMebibytes(app.process().procFolder()), "MiB", 40);
}

void measureFrames(const Library& library) {
    HeadlessApp app{library, {}};
    const auto frame = [&] { return medianOf(7, [&] { return app.paint(2).count(); }); };
    app.openMenu();
    app.wait(1s);
    report("whole frame at scale 2: menu", frame(), "ms", 5);

    std::vector<double> frames;
    const std::vector<Game> games = app.playableGames();
    if (games.empty()) return;
    for (const Game game : games) {
        double slowest = 0;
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
        for (int frame = 0; frame < moves * framesPerMove && app.state() == playing; ++frame, app.wait(frameTime)) {
            if (frame % framesPerMove == 0) {
                const Point at{random.real(20, 330), random.real(500, 650)};
                app.tap(at);
                app.tap(at + Point{cellSide, 0});
            }
            const std::size_t nodes = shownNodes(app.stage()).size();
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
        app.shell().store("language").set("currentLang", deal % languages + 1);
        for (const Game game : {Game::WordSearch, Game::WordFill, Game::OneByOne}) {
            app.openMenu();
            const auto start = Clock::now();
            app.openGame(game);
            slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
        }
    }
    report("slowest word-search deal in any language", slowest.count(), "ms", 25);
}

void measureWordCheck(const Dictionary& dictionary) {
    // Words in no order, so that the cache does not flatter; every other one is spoilt at its end.
    std::vector<std::string> words = Random{1}.shuffled(dictionary.familiarWords(3, 12));
    for (std::size_t index = 0; index < words.size(); index += 2) words[index].back() = 'Q';

    const auto check = [&] {
        const auto start = Clock::now();
        const auto found = std::ranges::count_if(words, [&](const auto& word) { return dictionary.isWord(word); });
        const std::chrono::duration<double, std::micro> time = Clock::now() - start;
        if (found == 0) throw std::runtime_error{"the dictionary knows none of its words"};
        return time.count() / static_cast<double>(words.size());
    };
    report("word check", medianOf(9, check), "us", 1);
}

} // namespace
} // namespace quorbix

int main() {
    try {
        const quorbix::Library library{quorbix::findAssets()};
        quorbix::measureWindow(std::filesystem::read_symlink("/proc/self/exe").parent_path());
        quorbix::measureFrames(library);
        quorbix::measureCascades(library);
        quorbix::measureDeals(library);
        quorbix::measureWordCheck(library.dictionary());
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorbix-bench: {}\n", error.what());
        return 1;
    }
}
