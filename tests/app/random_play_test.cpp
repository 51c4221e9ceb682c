// Every game stands up to any input, also on damaged stores. QUORBIX_SEED chooses other input; `make soak` tries many.
#include "app/game_numbers.hpp"
#include "hosts/common/canvas.hpp"
#include "hosts/common/store_json.hpp"
#include "hosts/headless/parse_number.hpp"
#include "hosts/headless/random_player.hpp"
#include "services/challenge_list.hpp"
#include "stage/stage.hpp"
#include "support/player.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace quorbix {
namespace {

constexpr int movesPerPlay = 400;
constexpr int movesPerShortPlay = 120;
// Looks fall on moves 0, 20, 40 and so on, so 400 moves make 20 comparisons of the whole picture.
constexpr int movesPerLook = 20;
// Pixels are painted at this scale, so checkPicture divides by it to report a place in stage
// units.
constexpr double paintScale = 0.5;
constexpr int movesAfterRound = 3;
constexpr int triesToLeave = 300;
constexpr Millis settlingTime = 10s;
// The alarm signal ends a process that runs longer, which the test sees as something other than
// exit code 0.
constexpr unsigned hangSeconds = 120;

/// Damaged: a shorter play on stores in a folder, first to fill them, then again once their values are spoilt.
enum class Mode { Normal, Relax, PassAndPlay, Challenge, Damaged };

// Tells whether a mode can be entered at all, so that enter() does not look for a button or a
// challenge that the game lacks.
bool offers(Game game, Mode mode) {
    const GameEntry& entry = entryOf(game);
    switch (mode) {
    case Mode::Relax: return entry.has(trait::relax);
    // Turns are played only with the first mode of a menu entry; the other modes of the entry are
    // skipped.
    case Mode::PassAndPlay: return !entry.has(trait::soloOnly) && menuEntryOf(game).firstMode().game == game;
    case Mode::Challenge:
        // The column holds text, so the number is compared as text. One matching row is enough.
        return std::ranges::count(testLibrary().column("shell/challenges", 1), std::to_string(numberOf(game))) > 0;
    default: return true;
    }
}

std::uint32_t chosenSeed() {
    const char* given = std::getenv("QUORBIX_SEED");
    return given != nullptr ? parseNumber<std::uint32_t>(given, 0, UINT32_MAX) : 1;
}

// Ends the process at once with code 1, without destructors or exit handlers, so that a fault in
// the middle of a play can't be followed by other failures. The caller expects code 0, so this
// fails the test.
void require(bool condition, std::string_view fault) {
    if (condition) return;
    std::cerr << "FAULT: " << fault << std::endl;
    std::_Exit(1);
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

StoreValue damaged(const StoreValue& value, Random& random) {
    static const std::array<StoreValue, 8> nonsense{
        -1, 0, 1'000'000'000, INT64_MAX, INT64_MIN, "", "-3", std::string(5000, 'W'),
    };
    // As a hand or another program may write them into a file.
    static const std::array<StoreValue, 7> unreadable{
        StoreValue::unreadable("1.5"),
        StoreValue::unreadable("null"),
        StoreValue::unreadable("true"),
        StoreValue::unreadable(R"({"a":[1]})"),
        StoreValue::unreadable("1e30"),
        StoreValue::unreadable("123456789012345678901234567890"),
        StoreValue::unreadable(std::string(40, '[') + std::string(40, ']')),
    };
    const StoreValue::List* list = value.list();
    switch (random.between(0, 5)) {
    case 0: return random.pick(nonsense);
    case 1: return random.pick(unreadable);
    case 2: return StoreValue{StoreValue::List{}};
    // The nonsense is picked once and repeated, so all items of the list are equal.
    case 3: return StoreValue{StoreValue::List(random.between(1, 300), random.pick(nonsense))};
    case 4:
        if (list != nullptr && !list->empty()) {
            StoreValue::List items = *list;
            items[random.index(items.size())] = random.chance(0.5) ? random.pick(nonsense) : random.pick(unreadable);
            return StoreValue{std::move(items)};
        }
        // A plain value or an empty list has no item to spoil, so it is wrapped in a list or cut
        // below instead.
        [[fallthrough]];
    default:
        if (list == nullptr) return StoreValue{StoreValue::List{value}};
        // The + 1 lets the cut fall after the last item too, so the list can also come out whole,
        // and it keeps the range from being empty when the list is.
        return StoreValue{StoreValue::List(list->begin(), list->begin() + random.index(list->size() + 1))};
    }
}

/// Spoils about a quarter of the values in every store of the folder, some of them an item at a time, and leaves each
/// file readable.
void damageStores(const std::filesystem::path& folder, std::uint32_t seed) {
    Random random{seed};
    for (const auto& file : std::filesystem::directory_iterator{folder}) {
        if (file.path().extension() != ".json") continue;
        std::optional<StoreData> data = storeFromJson(contentsOf(file.path()));
        // The stores were just written by a play, so a file that can't be parsed here is a fault
        // of that play and not of the damage.
        require(data.has_value(), fmt::format("{} was left unreadable", file.path().filename().string()));
        for (auto& [key, value] : *data) {
            if (random.chance(0.25)) value = damaged(value, random);
        }
        std::ofstream{file.path(), std::ios::binary | std::ios::trunc} << toJson(*data) << '\n';
    }
}

// Checks that the files can still be parsed, not that their values make sense.
void requireReadable(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator{folder}) {
        if (file.path().extension() != ".json") continue;
        require(storeFromJson(contentsOf(file.path())).has_value(),
                fmt::format("{} was left unreadable", file.path().filename().string()));
    }
}

/// The keys of each store in the folder, by its file's name, as any reader of JSON sees them.
std::map<std::string, std::vector<std::string>> keysIn(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::string>> keys;
    for (const auto& file : std::filesystem::directory_iterator{folder}) {
        if (file.path().extension() != ".json") continue;
        const auto object = nlohmann::json::parse(contentsOf(file.path()), nullptr, /*allow_exceptions=*/false);
        // The library keeps an object's keys sorted, and requireKeysKept relies on this for its
        // binary search. A store without keys gets no place in the map.
        for (const auto& entry : object.items()) keys[file.path().filename()].push_back(entry.key());
    }
    return keys;
}

/// However damaged its value, a key is there until the app writes another.
void requireKeysKept(const std::filesystem::path& folder,
                     const std::map<std::string, std::vector<std::string>>& before) {
    // A file that has vanished counts as having lost its keys. New files and new keys are allowed.
    const auto after = keysIn(folder);
    for (const auto& [file, keys] : before) {
        const auto found = after.find(file);
        for (const std::string& key : keys) {
            require(found != after.end() && std::ranges::binary_search(found->second, key),
                    fmt::format("{} lost {}", file, key));
        }
    }
}

/// Soft edges come out a little differently under another clip.
bool isAlike(Color a, Color b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) <
           0.2;
}

// One play of one game in one mode, by random input. run() notes what is at rest on the menu,
// enters the game, makes its moves, finds the way out and compares the menu with what it noted.
// The first broken rule ends the process through require(), so there is no result to return.
class Play {
public:
    /// With no folder, the stores stay in memory.
    Play(Game played, Mode chosen, std::uint32_t seed, const std::string& folder = {}, bool isReplayed = true)
        : game{played}, mode{chosen}, dataFolder{folder},
          app{testLibrary(), {.seed = seed, .dataFolder = folder, .transcript = isReplayed ? &std::cerr : nullptr}},
          player{app, seed * 1000 + static_cast<std::uint32_t>(numberOf(game) * 2) + static_cast<std::uint32_t>(mode)} {
    }

    void run() {
        app.wait(settlingTime);
        // Both counts of timers are taken after the same settling time, so that passing animations
        // don't spoil the comparison.
        const std::size_t runningAtRest = app.stage().runningCount();
        enter();

        for (int move = 0; move < (mode == Mode::Normal || mode == Mode::Relax ? movesPerPlay : movesPerShortPlay);
             ++move) {
            // The move before may have ended the round, left the game or closed the app, so each
            // move first makes sure that the game is running.
            if (!isPlaying()) enterAgain();
            watchRecords([this] { player.doAnything(); });
            app.paintDamage(paintScale);
            // paintDamage has just patched the picture, which is what checkPicture compares with a
            // full paint.
            if (move % movesPerLook == 0) checkPicture();
        }

        // The way out is sought from a running game, not from wherever the last random move led.
        if (!isPlaying()) enterAgain();
        for (int tries = 0; tries < triesToLeave && app.state() != "menu"; ++tries) {
            watchRecords([this] { player.seekExit(); });
        }
        require(app.state() == "menu", "no way back to the menu");
        app.wait(settlingTime);
        // Fewer timers than before are accepted; only an increase is a fault.
        require(app.stage().runningCount() <= runningAtRest, "timers are left running on the menu");
        require(std::ranges::none_of(allSounds, [this](Sound sound) { return app.isLooping(sound); }),
                "a sound goes on looping on the menu");
        // Rounds in turns or challenges must leave the history with just its starting entry and
        // the total at 0. Solo rounds may be recorded, so nothing is asked of them here.
        require(isSolo() || (recordedRounds() == 1 && app.shell().mainStore.total() == 0),
                "a turn or a challenge was recorded");
        if (dataFolder.empty()) return;
        // The files are read after a quit, so that whatever is written on the way out is checked
        // too.
        app.restart(HeadlessApp::Ending::Quit);
        requireReadable(dataFolder);
    }

private:
    bool isPlaying() const { return app.state() == fmt::format("g{}", numberOf(game)); }

    bool isSolo() const { return mode == Mode::Normal || mode == Mode::Relax || mode == Mode::Damaged; }
    bool shows(std::string_view name) const { return !nodesNamed(app.stage(), name).empty(); }
    void tap(std::string_view name) { app.tap(app.node(name).centre()); }

    // openGame leads straight into the game and returns past the check below. The other modes tap
    // their way through screens and have to prove that they arrived.
    void enter() {
        switch (mode) {
        case Mode::Normal:
        case Mode::Damaged: return app.openGame(game);
        case Mode::Relax: enterRelaxed(); break;
        case Mode::PassAndPlay: enterTurn(); break;
        case Mode::Challenge: enterChallenge(); break;
        }
        require(isPlaying(), "the game did not start");
    }

    void enterRelaxed() {
        app.openHowTo(game);
        if (isPlaying()) return; // a random touch has turned the how-to screens off
        tap("btnRelax");
        tap("btnStart");
    }

    void enterTurn() {
        // Between turns the app is still on this screen and has the names, so only the results, if
        // shown, and the ready button are left to tap.
        if (app.state() != "multi") {
            app.openHowTo(game);
            tap("btnMulti");
            if (shows("mcPlayers/mcHelp")) tap("btnClose");
            tap("btnErase");
            app.type("Ann");
            tap("f2");
            app.type("Bob");
            tap("btnPlay");
        }
        if (shows("results")) tap("btnAgain");
        tap("btnReady");
    }

    /// Takes the first of the game's challenges that has not been won.
    void enterChallenge() {
        constexpr int cardsOnAPage = 8;
        app.openMenu();
        app.wait(frameTime);
        tap("btnChall");
        if (shows("mcInfo")) tap("btnClose");

        // The index found here is used to pick a card on the screen, so this list has to be in the
        // order in which the cards are shown.
        const std::vector<ChallengeEntry> entries = ChallengeList{app.shell()}.entries();
        const auto open = std::ranges::find_if(entries, [this](const ChallengeEntry& entry) {
            return entry.gameMode == numberOf(game) && !app.shell().challenges.isFinished(entry.id);
        });
        require(open != entries.end(), "random play has won all of the game's challenges");
        // The list may open on a later page, so it is first turned back to the start; only then
        // does counting pages forward give the right one.
        const auto index = open - entries.begin();
        while (shows("mcChallenge/sheet/btnPrev")) tap("btnPrev");
        // With 8 cards on a page, index 19 needs 19 / 8 = 2 taps on btnNext and then card 19 % 8 =
        // 3, counted from 0.
        for (int page = 0; page < index / cardsOnAPage; ++page) tap("btnNext");
        app.tap(nodesNamed(app.stage(), "HomeWork/btnGo").at(index % cardsOnAPage).centre());
    }

    // Gives random input a few moves on the end screen, where it may start a new round by itself.
    // A closed app is restarted before the state is asked again, and enter() is used only if the
    // game is still not running.
    void enterAgain() {
        for (int move = 0; move < movesAfterRound && app.state() == "over"; ++move) player.doAnything();
        if (app.state() == "exited") app.restart(HeadlessApp::Ending::Quit);
        if (!isPlaying()) enter();
    }

    /// A node that changes without `repaint`, or draws beyond its `inkBounds`, leaves stale pixels in a window.
    void checkPicture() {
        // This copy must be taken before the full paint, because the whole picture is read from
        // the canvas of the same scale.
        const Bitmap patched = app.canvas(paintScale).bitmap();
        app.paint(paintScale);
        const Bitmap whole = app.canvas(paintScale).bitmap();
        for (std::size_t index = 0; index < whole.pixels.size(); ++index) {
            // Equal pixels are passed over first, so colours are compared only where something
            // differs.
            if (whole.pixels[index] == patched.pixels[index] || isAlike({whole.pixels[index]}, {patched.pixels[index]}))
                continue;
            const auto row = static_cast<std::size_t>(whole.width);
            // The first stale pixel ends the play. In a picture 100 pixels wide, index 250 is
            // column 50 of row 2, which at scale 0.5 is reported as 100 4.
            require(false,
                    fmt::format("the picture is stale at {} {}", index % row / paintScale, index / row / paintScale));
        }
    }

    /// With the seed that every history starts with.
    std::size_t recordedRounds() const { return app.shell().mainStore.history(game).size(); }

    // Runs one move and allows it to add at most one round to the history.
    void watchRecords(const std::function<void()>& move) {
        const std::size_t before = recordedRounds();
        move();
        require(recordedRounds() <= before + 1, "a round was recorded twice");
    }

    // The order of these members matters: the player is built on the app, and its seed is worked
    // out from the game and the mode, so all three must be initialised before it.
    Game game;
    Mode mode;
    std::string dataFolder;
    HeadlessApp app;
    // Each game and mode gets its own shift of the seed. With seed 1, game 36 and Mode::Challenge,
    // which is 3, the seed is 1000 + 72 + 3 = 1075.
    RandomPlayer player;
};

class RandomPlay : public testing::TestWithParam<int> {};

// Each play has a process of its own, so that a crash or a hang still leaves its commands to be printed.
TEST_P(RandomPlay, NeverBreaksTheGame) {
    // In this style the child starts the test program afresh and runs the test up to its own
    // EXPECT_EXIT, instead of going on from a fork. The lines before it therefore run in both
    // processes and must give both the same names.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Game game = *gameByNumber(GetParam());
    const std::uint32_t seed = chosenSeed();

    // Kept where a damaged play fails, for its replay. Each play runs this again in a process of its own, which takes
    // the name from its parent.
    setenv("QUORBIX_DAMAGED_STORES", fmt::format("{}quorbix-damaged-{}", testing::TempDir(), getpid()).c_str(), 0);
    // The game's number keeps the folders of different games apart when one process tests several.
    const std::string damagedStores = fmt::format("{}-{}", std::getenv("QUORBIX_DAMAGED_STORES"), GetParam());
    const std::string damagedCopy = damagedStores + "-at-start";

    // Runs in the child process only and never returns: a fault leaves through require() with code
    // 1, a finished play through the exit at the end.
    const auto play = [&](Mode mode) {
        alarm(hangSeconds);
        if (mode == Mode::Damaged) {
            std::filesystem::remove_all(damagedStores);
            // This play only fills the stores. It writes no transcript, so that the output holds
            // just the commands of the play on damaged stores.
            Play{game, mode, seed, damagedStores, false}.run();
            damageStores(damagedStores, seed);
            // Taken after the damage and before the second play, since these are the keys which
            // that play has to keep.
            const auto keys = keysIn(damagedStores);
            std::filesystem::remove_all(damagedCopy);
            // The second play changes the stores, so a replay needs them as they were at its
            // start. Both folders are removed only after success; a fault leaves the process
            // before that.
            std::filesystem::copy(damagedStores, damagedCopy);
            // Starts the time anew, so each of the two plays has the full span.
            alarm(hangSeconds);
            Play{game, mode, seed, damagedStores}.run();
            requireKeysKept(damagedStores, keys);
            std::filesystem::remove_all(damagedStores);
            std::filesystem::remove_all(damagedCopy);
        } else {
            Play{game, mode, seed}.run();
        }
        std::exit(0);
    };
    for (const Mode mode : {Mode::Normal, Mode::Relax, Mode::PassAndPlay, Mode::Challenge, Mode::Damaged}) {
        if (!offers(game, mode)) continue;
        const std::string stores =
            mode == Mode::Damaged ? fmt::format(" --data COPY, where COPY is a copy of {}", damagedCopy) : "";
        EXPECT_EXIT(play(mode), testing::ExitedWithCode(0), "")
            << "QUORBIX_SEED=" << seed << ". To replay, save this output and run:\n"
            << "sed -n 's/^\\[  DEATH   \\] //p' FILE | build/quorbix-drive --seed " << seed << stores;
        // Stops at the first mode that fails, so that the saved output holds the commands of one
        // failed play and not of several.
        if (HasFailure()) return;
    }
}

// Makes one test for each playable game, named by its number, so that a single game can be picked
// with a filter that ends in /g36, for example.
INSTANTIATE_TEST_SUITE_P(Catalogue, RandomPlay, testing::ValuesIn(gameNumbers()), caseName);

} // namespace
} // namespace quorbix
