/*
 * Runs two letter-board games whose round ends once the field holds no familiar word. One deals
 * its tiles by chance and lets letters be taken from anywhere; the other loads a fixed layout from
 * a table and closes up the gaps. In both, wordPlayed reads the shared field after a word, and the
 * tile count then tells a cleared board, which earns a bonus, from a stuck one.
 */
#include "games/wordbuild/board/clearing_games.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <cctype>
#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr FieldRules freeRules{.linking = FieldRules::Linking::Anywhere};
constexpr Millis freeIntroTime = 1850ms;
constexpr Score freeBonus = 500;

// With seven columns, eleven rows make 77 cells, so the text of a puzzle must have 77 characters
// or load refuses it.
constexpr FieldRules puzzleRules{.rows = 11, .gaps = FieldRules::Gaps::CloseUp, .doubles = 5};
constexpr Rect puzzleStrip = band(66, 52, 12);
constexpr Rect puzzleBoard = band(126, 584, 9);
constexpr Millis openingBannerTime = 900ms;
constexpr Millis closingBannerTime = 700ms;
constexpr Score puzzleBonus = 1000;

/// A row of the table in the form that `LetterField::load` reads.
std::string cellsOf(const Row& puzzle) {
    std::string cells = puzzle.at(1);
    for (const std::string& bonus : split(puzzle.at(2), " ")) {
        // An index counts along the rows from 0, so 8 is the second cell of the second row. The
        // small letter marks a double tile for load, which wants exactly as many as the rules
        // name, here five.
        char& letter = cells.at(std::stoul(bonus));
        letter = static_cast<char>(std::tolower(letter));
    }
    return cells;
}

} // namespace

VavarEzazavidod::VavarEzazavidod(Node& parent, AppShell& appShell)
    : LetterBoardGame{parent, appShell, {.rules = freeRules, .hasTotal = true}} {
    tfLeft = add<Pill>("tf_left", top_bar::clock, Icon{"apps"});
    mcBonus = add<Button>("mcBonus", statusBox.inset(0, 2), buttons::pill.sized(16),
                          fmt::format("USE EVERY TILE FOR +{}", freeBonus), Icon{"emoji_events"});
    deal(freeRules.rows);
    // Read after the deal, since the field has no tiles before it.
    tfLeft->setNumber(field.tileCount());
    addBlocker();
    showBanner("CLEAR THE BOARD!", freeIntroTime, [this] { startPlay(); });
}

void VavarEzazavidod::wordPlayed(const std::string& /*word*/) {
    tfLeft->setNumber(field.tileCount());
    // An empty board has no word either, so this test comes first and the tile count below then
    // decides between the two endings.
    if (field.hasFamiliarWord()) return;
    if (field.tileCount() > 0) return endRound("NO WORDS LEFT!");

    addScore(freeBonus);
    playSound(Sound::BonusSound);
    mcBonus->setStyle(buttons::badge.sized(20));
    mcBonus->setText(fmt::format("BONUS +{}", freeBonus));
    popIn(*mcBonus);
    endRound("BOARD CLEARED!");
}

ZuZaduvuve::ZuZaduvuve(Node& parent, AppShell& appShell, std::size_t puzzle)
    : LetterBoardGame{parent, appShell, {puzzleRules, {puzzleStrip, puzzleBoard, std::nullopt}}} {
    Store& settings = shell.store("skarvinolSsss");
    // Set just once, so a value that is already stored stays as it is.
    if (!settings.has("bc_champ")) settings.set("bc_champ", 1);
    add<Pill>("tf_best", top_bar::clock, Icon{"emoji_events"}).setNumber(shell.mainStore.best(entry.game));

    // The board follows the field after the load, and play starts after both.
    field.load(cellsOf(library().table("wordbuild/board_puzzles").at(puzzle)));
    board.followField();
    startPlay();
    showBanner("FAIR PLAY!", openingBannerTime);
}

void ZuZaduvuve::wordPlayed(const std::string& /*word*/) {
    if (field.hasFamiliarWord()) return;
    board.setOpen(false);
    strip.hide();
    const bool isCleared = field.tileCount() == 0;
    if (isCleared) {
        // Added before the banner, because showComplete reads the score once the banner is over.
        addScore(puzzleBonus);
        playSound(Sound::BonusSound);
    } else {
        // The dialog of a board that is not cleared also offers a look at the board, so this
        // button takes the strip's place as a second way to the end.
        add<Button>("btnScoreNoMoves", puzzleStrip, buttons::primary.sized(18), "NO MOVES: TAKE THE SCORE")
            .onRelease([this] { showEnd(); });
    }
    showBanner(isCleared ? "BOARD CLEARED!" : "NO WORDS LEFT!", closingBannerTime, [this] { showComplete(); });
}

void ZuZaduvuve::showComplete() {
    const bool isCleared = field.tileCount() == 0;
    Dialog::Content content{
        .picture = isCleared ? "🏆" : entry.picture,
        .title = isCleared ? "BOARD CLEARED!" : "NO WORDS LEFT",
        .lines = {{"WORDS", std::to_string(field.playedWords().size())},
                  isCleared ? Dialog::Line{"BONUS", fmt::format("+{}", puzzleBonus)}
                            : Dialog::Line{"TILES LEFT", std::to_string(field.tileCount())},
                  {"SCORE", std::to_string(score())}},
        .choices = {{"btnEnd", "FINISH", [this] { showEnd(); }}},
        .reach = Panel::Reach::BelowTopBar,
        .acts = Acts::OnRelease,
    };
    if (!isCleared) content.choices.push_back({"btnBoard", "SEE THE BOARD"});
    add<Dialog>("mcComplete", content);
}

} // namespace quorbix
