/*
 * Leads the player through a table of levels, one DigLevel at a time, and keeps the progress in a
 * store. startLevel() sets up a level; its won hook saves the game, and its over hook opens a
 * dialog that leads to the next level, a retry or the final hand-over. gameScore holds the total
 * up to the last win, while score() also includes the points of the level being played.
 */
#include "games/arcade/boards/diamond_dig.hpp"

#include "games/arcade/boards/board_scenes.hpp"
#include "services/leaderboard.hpp"

#include <fmt/format.h>

namespace quorbix {

DiamondDig::DiamondDig(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, store{shell.store("diamonds")}, levels{library().table("arcade/dig_levels")},
      scene{add<Drawing>("scene", bounds(), board_scenes::mine)},
      levelLayer{add("levels")}, tfLevel{add<Pill>("tf_level", top_bar::clock, Icon{"flag"})} {
    setName("diamonds");
    addExit().onPress([this] { leaveToMenu(); });
    addScorePill("scoreDisplay");

    store.defaultGroup({{"score", 0}, {"uroven", 1}});
    // A stored level outside the table is ignored together with its score, and the game begins at
    // level 1 with 0 points. A negative score is raised to 0.
    if (const auto stored = store.number("uroven", 1); stored >= 1 && stored <= std::ssize(levels)) {
        level = static_cast<int>(stored);
        gameScore = std::max<Score>(store.number("score"), 0);
    }
    // A game without points is not worth a question and starts directly, at the stored level if
    // that was valid.
    gameScore > 0 ? offerSavedGame() : startLevel();
}

void DiamondDig::offerSavedGame() {
    showProgress();
    add<Dialog>("mcDialog", Dialog::Content{
                                .picture = entry.picture,
                                .title = "SAVED GAME",
                                .message = "Dig on where you left off?",
                                .lines = {{"LEVEL", std::to_string(level)}, {"SCORE", std::to_string(gameScore)}},
                                .choices = {{"btn1", "CONTINUE", [this] { startLevel(); }},
                                            {"btn2", "NEW GAME", [this] { newGame(); }}},
                                .reach = Panel::Reach::BelowTopBar,
                            });
}

void DiamondDig::newGame() {
    gameScore = 0;
    level = 1;
    // Saved at once, so that the old game is not offered again if the player leaves during the
    // first level.
    saveGame(gameScore, level);
    startLevel();
}

void DiamondDig::showProgress() {
    setScore(gameScore);
    tfLevel.setText(fmt::format("{}/{}", level, levels.size()));
}

void DiamondDig::startLevel() {
    showProgress();
    const Row& row = levels[level - 1];
    // Levels count from 1 and rows from 0, so level 1 reads levels[0]. Both columns must hold
    // numbers, since at() and stoi() throw otherwise.
    const DigLevel::Goal goal{level, std::stoi(row.at(0)), std::stoi(row.at(1)), isLastLevel()};
    playing.replace(levelLayer.add<DigLevel>(*this, goal,
                                             DigLevel::Hooks{
                                                 .won = [this] { keepWin(); },
                                                 .over = [this](bool won) { showInfo(won); },
                                             }));
}

bool DiamondDig::isLastLevel() const { return level == std::ssize(levels); }

// Winning level 3 stores 4 as the level to go on with. The last level has no successor, so the
// store keeps its earlier entry until clickNext() resets it.
void DiamondDig::keepWin() {
    gameScore = score();
    if (!isLastLevel()) saveGame(gameScore, level + 1);
}

void DiamondDig::saveGame(Score total, int nextLevel) {
    store.set("score", total);
    store.set("uroven", nextLevel);
    store.flush();
}

void DiamondDig::showInfo(bool won) {
    struct Outcome {
        const char* picture;
        const char* title;
        const char* message;
        const char* next;
    };
    constexpr Outcome lost{"🪨", "LEVEL FAILED", "The target was not reached.", "TRY AGAIN"};
    constexpr Outcome passed{"💎", "LEVEL COMPLETE!", "Your game has been saved.", "NEXT LEVEL"};
    constexpr Outcome finished{"🏆", "GAME COMPLETE!", "You have dug through every level.", "FINISH"};
    const bool isFinal = won && isLastLevel();
    const Outcome& outcome = isFinal ? finished : won ? passed : lost;

    Dialog::Content content{
        .picture = outcome.picture,
        .title = outcome.title,
        .message = outcome.message,
        .lines = {{"LEVEL", tfLevel.text()}, {"SCORE", std::to_string(score())}},
        .choices = {{"btnNext", outcome.next, [this, won] { clickNext(won); }}},
        .reach = Panel::Reach::BelowTopBar,
    };
    // After the final win the only button hands the score over, so a separate submit is offered
    // just between levels.
    if (!isFinal) content.choices.push_back({"btnSubmit", "SUBMIT SCORE", [this] { submitBetween(); }, true});
    mcOver = add<Dialog>("mcOver", content);
}

void DiamondDig::clickNext(bool won) {
    if (won && isLastLevel()) {
        // Clears the stored game so that the next start is a fresh one. The gameScore member is
        // untouched by this and still holds the full total for the hand-over.
        saveGame(0, 1);
        return handOver(gameScore);
    }
    // After a loss the level stays the same and startLevel() puts the score back to gameScore:
    // with 1000 saved and 400 earned in the lost level, the retry begins at 1000.
    if (won) ++level;
    startLevel();
}

// Hides the button so that the same score is not submitted twice from one dialog. What is sent is
// the score on show, including points from a level that was lost.
void DiamondDig::submitBetween() {
    for (const auto& child : mcOver->sheet.children()) {
        if (child->name() == "btnSubmit") child->hide();
    }
    shell.score = score();
    submit(shell, entry.game, score());
}

} // namespace quorbix
