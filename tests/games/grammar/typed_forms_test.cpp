/*
 * Plays the games in which a word form is typed, NounForms for plurals and singulars and
 * IrregularVerbs with two boxes, and checks the tables they draw on. The answer comes from lookUp,
 * which finds the word on screen in one column and returns another; pressKeys then types it.
 * btnCheck has two jobs: the first press judges the answer and the second moves on. Many tests
 * count presses or seconds on that basis.
 */
#include "content/library.hpp"
#include "support/guess_player.hpp"
#include "ui/text.hpp"

#include <gmock/gmock.h>
#include <regex>

namespace quorbix {
namespace {

using testing::ElementsAre;

constexpr Millis intro = 750ms;

/// The cell that goes with the word on screen.
std::string lookUp(const Player& player, std::string_view table, std::size_t shown, std::size_t wanted) {
    // The tables are in lower case and the screen is in capitals, so the case is changed on the
    // way in and back on the way out.
    const std::string word = toLower(player.text("mc/tf_word"));
    for (const Row& row : testLibrary().table(table)) {
        if (row[shown] == word) return toUpper(row[wanted]);
    }
    throw std::runtime_error{"not in the table: " + word};
}

std::string plural(const Player& player) { return lookUp(player, "grammar/plurals", 0, 1); }
std::string singular(const Player& player) { return lookUp(player, "grammar/plurals", 1, 0); }
// The box number, 1 or 2, is also the column of the table.
std::string verbCell(const Player& player, int box) { return lookUp(player, "grammar/irregular_verbs", 0, box); }

/// Where a cell has two forms, the second.
void typeVerb(Player& player, int box) {
    player.tap(numbered("answer", box));
    // A cell such as "was/were" gives the last form, and one without a slash gives itself.
    pressKeys(player, split(verbCell(player, box), "/").back());
}

TEST(NounForms, ClockAndBonusCountOnlyWhileAWordWaits) {
    for (const Game game : {Game::PluralsTest, Game::Singulars}) {
        Player player{game};
        player.wait(intro);
        for (const Seconds thinking : {5s, 5s, 50s}) {
            player.wait(thinking);
            pressKeys(player, game == Game::Singulars ? singular(player) : plural(player));
            player.tap("btnCheck");
            player.wait(10s);
            player.tap("btnCheck");
        }
        // Just the 5 + 5 + 50 seconds of thinking are counted, not the 10 after each check.
        // Another 60 finish the clock, 120 in all.
        EXPECT_EQ(player.text("tf_limit"), "60");
        player.wait(60s);
        EXPECT_EQ(player.state(), "over");
        EXPECT_EQ(player.score(), 3 * 15 + 55 + 40 + 0);
    }
}

TEST(NounForms, AnswerIsEditedUntilTheCheckAndThenRevealed) {
    Player player{Game::PluralsTest};
    player.wait(intro);
    const std::string word = player.text("mc/tf_word");
    player.tap("btnBack");
    pressKeys(player, "AB");
    player.tap("btnSame");
    player.tap("btn1");
    pressKeys(player, "QZ");
    player.tap("btnBack");
    // One click for each tap and key so far, including the btnBack on an empty answer.
    EXPECT_EQ(player.sounds(), std::vector(8, Sound::clickSound));
    player.tap("btnCheck");
    for (const char* button : {"btn2", "btnBack", "btnSame"}) player.tap(button);
    // btnSame has replaced AB with the word, and btnBack has taken off the Z. The three buttons
    // tapped after the check changed nothing and, as the sounds below show, stayed silent.
    EXPECT_EQ(player.text("answer/tf_word"), word + "Q");
    EXPECT_EQ(player.node("mcTick").look, "wrong");
    player.tap("answer");
    EXPECT_EQ(player.text("answer/tf_word"), plural(player));
    EXPECT_EQ(player.node("mcTick").look, "right");
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::wrong));
}

TEST(NounForms, ThirdMissEndsTheGameButRelaxAsksTenWords) {
    for (const Game game : {Game::PluralsTest, Game::Singulars}) {
        for (const bool relax : {false, true}) {
            Player player{game, {.relax = relax}};
            player.wait(intro);
            // Two presses a word: after 4 presses two words are missed and the fifth judges the
            // third, which ends the game at once. Relaxed, press 19 judges the tenth word and
            // press 20 leaves it.
            for (int press = 1; press < (relax ? 20 : 5); ++press) player.tap("btnCheck");
            EXPECT_EQ(player.text("tf_score"), relax ? "10/10" : "0");
            player.tap("btnCheck");
            EXPECT_EQ(player.state(), "over");
        }
    }
}

TEST(IrregularVerbs, FaultlessPlayScoresBothFormsAndTheBonusUntilTheClockEnds) {
    Player player{Game::IrregularVerbs};
    player.wait(intro);
    for (int verb = 0; verb < 17; ++verb) {
        player.wait(10s);
        typeVerb(player, 1);
        typeVerb(player, 2);
        player.tap("btnCheck");
        player.tap("btnCheck");
    }
    // 17 verbs at 10 seconds each and these 10 make the 180 seconds of the clock.
    player.wait(10s);
    EXPECT_EQ(player.state(), "over");
    EXPECT_EQ(player.score(), 17 * (20 + 50));
}

TEST(IrregularVerbs, EachBoxIsJudgedByItselfAndALostGameWaitsForItsEnd) {
    Player player{Game::IrregularVerbs};
    player.wait(intro);
    for (int verb = 0; verb < 4; ++verb) {
        typeVerb(player, 1);
        player.tap("btnCheck");
        player.tap("btnCheck");
    }
    player.sounds();
    player.tap("btnCheck");
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::wrong, Sound::endSound));
    EXPECT_EQ(player.text("tf_lives"), "0");
    // Longer than the clock, yet the lost game stays open so that the answers can be looked at;
    // btnCheck then ends it.
    player.wait(200s);
    player.tap("answer2");
    player.tap("answer2");
    EXPECT_EQ(player.text("answer2/tf_word"), verbCell(player, 2));
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::clickSound));
    player.tap("btnCheck");
    EXPECT_EQ(player.state(), "over");
    // One right box and one empty box net 5 points, and the fifth verb, with both boxes empty,
    // takes 10.
    EXPECT_EQ(player.score(), 4 * 5 - 10);
}

TEST(IrregularVerbs, RelaxGoesRoundTheTableAndEndsOnTheMenu) {
    Player player{Game::IrregularVerbs, {.relax = true}};
    player.wait(intro);
    const NodeView btnCheck = player.node("btnCheck");
    const std::size_t verbs = testLibrary().table("grammar/irregular_verbs").size();
    // Two presses a verb, for one verb more than the table holds, so the count has started again
    // and stands at 2.
    for (std::size_t press = 0; press < 2 * (verbs + 1); ++press) player.tap(btnCheck);
    EXPECT_EQ(player.text("tf_score"), "2");
    player.tap("btnOver");
    EXPECT_EQ(player.state(), "menu");
}

TEST(TypedTables, EveryAnswerCanBeTypedAndNoWordHasTwo) {
    struct Case {
        const char* table;
        std::size_t rows, columns, columnsShown;
        const char* cell;
    };
    for (const Case& use : {Case{"grammar/plurals", 285, 2, 2, "[a-z]{3,12}"},
                            Case{"grammar/irregular_verbs", 148, 3, 1, "[a-z]{2,10}(/[a-z]{2,10})?"},
                            Case{"grammar/antonyms", 527, 2, 2, "[a-z]+( [a-z]+)*"},
                            Case{"common/synonyms", 409, 2, 2, "[a-z]+([ -][a-z]+)*"}}) {
        const std::regex form{use.cell};
        for (std::size_t column = 0; column < use.columns; ++column) {
            const std::vector<std::string> cells = testLibrary().column(use.table, column);
            EXPECT_GE(cells.size(), use.rows) << use.table;
            for (const std::string& cell : cells) EXPECT_TRUE(std::regex_match(cell, form)) << cell;
            // lookUp takes the first match, so the columns it searches must not repeat a word.
            // Past forms are never searched for and may recur.
            if (column >= use.columnsShown) continue;
            EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size()) << use.table;
        }
    }
}

} // namespace
} // namespace quorbix
