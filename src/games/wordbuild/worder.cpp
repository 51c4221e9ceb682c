/*
 * Runs a timed round of spelling words from a rack of letters, with bonuses on top of the points
 * for the words. RackGame gets its settings from rules(), and the overrides add what is special
 * here. submitWord() is the heart: it accepts the word, pays the bonuses, marks the tiles and only
 * then clears up. The two TileMarks remember across words which tiles were used and which gave a
 * first letter, and each bonus goes through newBonus().
 */
#include "games/wordbuild/worder.hpp"

#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::size_t wordsForABonus = 5;
constexpr Score wordsBonus = 50;
constexpr Score allUsedBonus = 75;
constexpr Score firstLettersBonus = 150;
/// By the length of the word.
constexpr std::array<Score, 9> lengthBonus{0, 0, 0, 0, 0, 75, 100, 200, 300};

/// The values of the option "clearing".
constexpr int clearingOn = 1;
constexpr int clearingOff = 2;

constexpr Millis introTime = 1150ms;
constexpr Millis bannerTime = 800ms;
constexpr Millis noticeTime = 1200ms;

constexpr Point bannerCentre{196, 131};
constexpr Rect slotsBox = band(320, 78, 10);
constexpr Point noticeCentre{200, 424};
constexpr Rect homesBox = band(450, 78, 10);
constexpr Rect gaugesBox = band(540, 32, 12);
constexpr Rect switchBox = band(586, 48, 12);

constexpr TileMarks::Look usedLook{"mcUsed", {"check"}, theme::right, 0.28, "USED", gaugesBox.leftPart(156)};
constexpr TileMarks::Look firstLook{"mcFirst", {"star"},        theme::actionLip,
                                    0.72,      "FIRST LETTERS", gaugesBox.rightPart(212)};

} // namespace

// Static, because the base class needs the settings before this object exists. The points for
// length are its square, so five letters give 25.
RackGame::Settings Worder::rules() {
    return {.deal = {.letters = longestWord, .leastVowels = 3, .mostVowels = 3},
            .time = 121s,
            .clockFormat = Clock::Format::TimeText,
            .lengthPoints = [](Score length) { return length * length; },
            .addSound = Sound::ChainSound,
            .dimTick = 0.3,
            .layout = {.homes = rowOf(longestWord, homesBox, 0), .slots = rowOf(longestWord, slotsBox, 0)}};
}

Worder::Worder(Node& parent, AppShell& appShell)
    : RackGame{parent, appShell, rules()}, options{shell.store("worder")}, used{*this, rack, usedLook},
      firstLetters{*this, rack, firstLook}, found{add<FlashTag>("found", noticeCentre, 18)} {
    // Only a missing option gets the default, so the player's last choice on the switch survives.
    if (!options.has("clearing")) options.set("clearing", clearingOn);
    options.set("marks", 1);

    addExit("btnQuit").onRelease([this] { handOver(); });
    addClearSwitch();
    clock.onTimeUp([this] { handOver(); });
    startClock();

    showMute(false);
    add<FlashTag>("intro", noticeCentre, 22).flash("GO!", introTime);
    after(introTime, [this] { showMute(true); });
}

bool Worder::clearsWords() const { return options.number("clearing") == clearingOn; }

void Worder::addClearSwitch() {
    add<Switch>("btnClear", switchBox, "CLEAR AFTER EACH WORD", Icon{"clear_all"}, colors().top, clearsWords())
        .onChange(
            [this](bool on) {
                options.set("clearing", on ? clearingOn : clearingOff);
                options.flush();
            },
            Acts::OnRelease);
}

void Worder::shuffle() {
    playSound(Sound::PlaceSound, 1, 0, placeSoundStart);
    RackGame::shuffle();
}

void Worder::wordJudged() {
    if (wasFound()) found.flash("ALREADY FOUND", noticeTime);
    // A new word takes the notice down before its time, while a word that is neither new nor found
    // leaves it up.
    if (isNewWord()) found.dismiss();
}

void Worder::submitWord() {
    playSound(Sound::ComboSound, 2);
    acceptWord();
    // Counted after acceptWord(). An empty list would pass this test too, so the word must be in
    // foundWords by now.
    if (foundWords.size() % wordsForABonus == 0) newBonus("5 WORDS BONUS", wordsBonus);
    const std::size_t length = rack.word().size();
    if (lengthBonus.at(length) > 0) newBonus(fmt::format("{} LETTERS", length), lengthBonus[length]);
    // The length and the marks are read from the word on the rack, so it may be erased only after
    // them.
    markTiles();
    if (used.collectIfComplete()) newBonus("ALL USED", allUsedBonus);
    if (firstLetters.collectIfComplete()) newBonus("FIRST LETTERS", firstLettersBonus);

    sendOffCopy(tfCurrent, "tf_current2", {.y = 15}, 200ms);
    if (clearsWords()) eraseWord();
    setTick(false);
    tfCurrent.setText("");
}

void Worder::markTiles() {
    std::vector<std::size_t> tiles = rack.wordTiles();
    // Read before the sort, which loses the order of the word.
    const std::string initial = rack.tile(tiles.front()).text();
    std::ranges::sort(tiles);
    for (const std::size_t tile : tiles) used.give(tile);
    // Of several tiles with the word's first letter, one that lacks the mark gets it, wherever it lies in the word.
    for (const std::size_t tile : tiles) {
        if (rack.tile(tile).text() == initial && firstLetters.give(tile)) break;
    }
}

// Shows one banner at a time, but adds the points in either case. A word that completes both sets
// of marks, with no other bonus, scores 75 + 150: the banner says "ALL USED +75" and the second
// bonus shows only as "EXTRA BONUS!" below it. Nothing here resets banner, so it has to test false
// once its tag is removed.
void Worder::newBonus(std::string_view title, Score points) {
    addScore(points);
    if (banner) {
        auto& extra = add<FlashTag>("mcExtra", bannerCentre + Point{0, 54}, 16);
        extra.hold("EXTRA BONUS!");
        extra.after(bannerTime, [&extra] { extra.remove(); });
        return;
    }
    auto& tag = add<FlashTag>("mcBonusWorder", bannerCentre);
    tag.nameCaption("tf_bonus");
    tag.hold(fmt::format("{} +{}", title, points));
    tag.after(bannerTime, [&tag] { tag.remove(); });
    banner = tag;
}

} // namespace quorbix
