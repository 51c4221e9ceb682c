/*
 * Leads from level to level, while a SpellingFastLevel in the playfield plays the level itself and
 * reports the lives left and a review text. The constructor offers a saved level or starts level
 * 1, and the report ends in levelComplete or levelFailed. Both show a panel whose choices come
 * from waysOn and lead back to startLevel, on to the word list or out through handOver. The store
 * is written when a level is completed or when a new game replaces a saved one.
 */
#include "games/spelling/spelling_fast.hpp"

#include "games/spelling/fast_level.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

// The upper limit for a stored level, from which level + 1 still fits a 32-bit int.
constexpr int highestStoredLevel = 1'000'000'000;
constexpr Score levelPoints = 100;
constexpr Score lifePoints = 50;
constexpr Size reviewSize{336, 450};
constexpr double levelPanelBottom = verdict_layout::answers.y + theme::margin;

/// It ends above the answer buttons, so that an answer that comes too late makes no choice.
Dialog& addLevelPanel(Node& parent, std::string name, const Dialog::Content& content) {
    auto& panel = parent.add<Dialog>(std::move(name), content);
    partOf(panel, "title").setName("tf_level");
    const Rect box = panel.sheet.box();
    // Only the height of the panel varies with its content: its bottom edge is pinned to
    // levelPanelBottom and it grows upwards.
    panel.sheet.setPosition({box.x, levelPanelBottom - box.height});
    return panel;
}

} // namespace

SpellingFast::SpellingFast(Node& parent, AppShell& appShell)
    : SpellingClip{parent, appShell, verdict_layout::headerHeight}, rows{readSpellings(library())},
      store{shell.store("spellingfast")} {
    addExit("btnOver").onPress([this] { handOver(); });
    store.defaultGroup({{"lastscore", 0}});
    const int savedLevel = store.numberWithin("lastlevel", 1, highestStoredLevel, 1);
    // A stored level of 1 counts as nothing to resume, so the offer appears from level 2 on. A
    // negative stored score is raised to 0.
    savedLevel > 1 ? offerSavedLevel(savedLevel, std::max<Score>(store.number("lastscore"), 0)) : startLevel(1, 0);
}

void SpellingFast::offerSavedLevel(int savedLevel, Score savedScore) {
    // Level and score are captured by value, as the choice is made after this function has
    // returned.
    const auto loadLevel = [=, this] { startLevel(savedLevel, savedScore); };
    // The store goes back to level 1 first, so that leaving during the new game's first level does
    // not bring the old offer back.
    const auto realStart = [this] {
        saveLast(1, 0);
        startLevel(1, 0);
    };
    auto& dialog = add<Dialog>("mcSaved", Dialog::Content{.picture = "💾",
                                                          .title = "SAVED GAME",
                                                          .lines = {{"LEVEL", std::to_string(savedLevel)},
                                                                    {"SCORE", std::to_string(savedScore)}},
                                                          .choices = {{"btnContinue", "CONTINUE", loadLevel},
                                                                      {"btnNew", "NEW GAME", realStart},
                                                                      {"btnMenu", "MENU", {}, true}}});
    partOf(dialog, "btnMenu").onRelease([this] { leaveToMenu(); });
}

// Keeps the score at the start apart from the running score, so that a failed level can be
// repeated from it.
void SpellingFast::startLevel(int number, Score startScore) {
    level = number;
    currentScore = startScore;
    setScore(startScore);
    playfield.removeChildren();
    playfield.add<SpellingFastLevel>(*this, rows, level, [this](int lives, const std::string& review) {
        lives > 0 ? levelComplete(lives, review) : levelFailed(review);
    });
}

void SpellingFast::levelComplete(int lives, const std::string& review) {
    // At least one life is left here, so the smallest bonus is 100 + 50 * 2 = 200. With 3 lives it
    // is 100 + 50 * 4 = 300.
    const Score bonus = levelPoints + lifePoints * (lives + 1);
    playSound(Sound::Ding);
    addScore(bonus);
    // Saved after the bonus is added and with the next level, so that a resumed game starts just
    // where NEXT LEVEL would.
    saveLast(level + 1, score());
    Dialog& panel = addLevelPanel(*this, "mcLevel",
                                  {.picture = "🎉",
                                   .title = fmt::format("LEVEL {} COMPLETE", level),
                                   .message = "Your game is saved.",
                                   .lines = {{fmt::format("SCORE (BONUS +{})", bonus), std::to_string(score())}},
                                   .choices = waysOn("NEXT LEVEL", level + 1, score(), review)});
    Node& notice = partOf(panel, "message");
    notice.setName("mcSaved");
    popIn(notice);
}

// Saves nothing. The panel shows the score as it stands, but another try starts from currentScore,
// so what the failed try won or lost is dropped.
void SpellingFast::levelFailed(const std::string& review) {
    playSound(Sound::endSound);
    addLevelPanel(*this, "mcFail",
                  {.picture = "💔",
                   .title = fmt::format("LEVEL {} FAILED", level),
                   .lines = {{"SCORE", std::to_string(score())}},
                   .choices = waysOn("TRY AGAIN", level, currentScore, review)});
}

// The actions hold copies of the level, score and review text, because they run long after the
// references passed in may be gone.
std::vector<Dialog::Choice> SpellingFast::waysOn(std::string nextText, int nextLevel, Score nextScore,
                                                 const std::string& review) {
    return {{"btnNext", std::move(nextText), [=, this] { startLevel(nextLevel, nextScore); }},
            {"btnReview", "REVIEW WORDS", [=, this] { showWords(review); }, true},
            {"btnOver", "END GAME", [this] { handOver(); }}};
}

void SpellingFast::showWords(const std::string& review) {
    auto& list = add<Panel>("mcWords", reviewSize);
    list.addHeading(
        "RIGHT SPELLINGS", "btnOver", [&list] { list.remove(); }, colors(), Acts::OnRelease);
    // Shares its bottom edge with the level panel.
    list.sheet.setPosition({list.sheet.box().x, levelPanelBottom - reviewSize.height});
    // What the sheet has left below its heading and a gap of 24.
    const Rect room = list.sheet.bounds().bottomPart(reviewSize.height - Panel::headingHeight - 24);
    list.sheet.add<Label>("tf_words", room.inset(theme::margin, 0), review, TextStyle{30});
}

void SpellingFast::saveLast(int nextLevel, Score nextScore) {
    store.set("lastlevel", nextLevel);
    store.set("lastscore", nextScore);
    store.flush();
}

} // namespace quorbix
