/*
 * Runs a card word game board by board, either as levels that can be resumed or as a race on one
 * clock. The start screen leads to startPlay(), which sets up the table and deals the first
 * CardLevel, and each board calls levelDone() at its end. In Levels mode that saves the level and
 * opens a dialog that leads on, while TimeAttack deals the next board at once. The level number
 * and the score carry over from board to board.
 */
#include "games/wordbuild/words_and_cards.hpp"

#include "services/leaderboard.hpp"
#include "ui/panel.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds levelTime = 150s;
constexpr Seconds attackTime = 120s;
constexpr Millis introTime = 1275ms;
constexpr Rect feltBox = band(125, 517, 0);
constexpr int saveSlots = 12;
constexpr std::string_view savedKey = "saved1";
/// Its columns could not be played down in the time by far, so a higher level in the store is damage.
constexpr int highestLevel = 200;

// Level 1 has 6, level 2 has 8 and level 10 has 24.
constexpr int cardsUnderTop(int level) { return 4 + 2 * level; }

struct SavedLevel {
    int level;
    Score score;
};

// Accepts only a whole pair, with a level from 1 to 200 and a score of at least 0. The pair 0, 0
// therefore means that nothing is saved, which the defaults and a new game rely on.
std::optional<SavedLevel> getSaved(const Store& saves) {
    const std::vector<std::int64_t> pair = saves.intactNumbers(savedKey);
    if (pair.size() != 2 || pair[0] < 1 || pair[0] > highestLevel || pair[1] < 0) return {};
    return SavedLevel{static_cast<int>(pair[0]), pair[1]};
}

Store& openSaves(AppShell& shell) {
    shell.store("settingswordsandcardsssss").defaultGroup({{"styl", 1}});
    std::vector<std::pair<std::string, StoreValue>> slots;
    for (int slot = 1; slot <= saveSlots; ++slot) slots.emplace_back(numbered("saved", slot), listOf(std::array{0, 0}));
    Store& saves = shell.store("wordsandcardsSSss");
    saves.defaultGroup(slots);
    return saves;
}

// The name must be that of a child, as the search has no answer for a missing one.
Node& childNamed(const Node& parent, std::string_view name) {
    return **std::ranges::find(parent.children(), name, &Node::name);
}

} // namespace

WordsAndCards::WordsAndCards(Node& parent, AppShell& appShell, Mode playedMode)
    : GameClip{parent, appShell}, mode{playedMode}, saves{openSaves(appShell)} {
    addBackdrop(*this, colors());
    // startPlay() removes btnQuit, which is set only below, so the start has to wait for the intro
    // or a button.
    showStartScreen();
    btnQuit = addExit("btnQuit");
    btnQuit->onRelease(clicked([this] { leaveToMenu(); }));
}

Action WordsAndCards::clicked(Action action) {
    return [this, action = std::move(action)] {
        CardLevel::playClick(*this);
        action();
    };
}

void WordsAndCards::showStartScreen() {
    const auto saved = mode == Mode::Levels ? getSaved(saves) : std::nullopt;
    if (!saved) return playIntro(introTime, [this] { startPlay(); });

    // The saved level is a finished one: from 3 the dialog offers level 4, and play goes on there
    // with the score kept.
    const auto loadGame = [this, from = *saved] {
        level = from.level + 1;
        setScore(from.score);
        startPlay();
    };
    const auto newGame = [this] {
        saveLevel(0, 0);
        startPlay();
    };
    add<Dialog>("mcStart", Dialog::Content{.picture = "💾",
                                           .title = "SAVED GAME",
                                           .lines = {{"NEXT LEVEL", std::to_string(saved->level + 1)},
                                                     {"SCORE", std::to_string(saved->score)}},
                                           .choices = {{"btnLoad", "CONTINUE", clicked(loadGame)},
                                                       {"btnNew", "NEW GAME", clicked(newGame)}},
                                           .reach = Panel::Reach::BelowTopBar,
                                           .acts = Acts::OnRelease});
}

void WordsAndCards::startPlay() {
    btnQuit.remove();
    addExit().onRelease([this] { showPauseDialog(); });
    addScorePill();
    add<Card>("felt", feltBox, CardStyle::flat(theme::spelling, 0));
    dealLevel(mode == Mode::Levels ? levelTime : attackTime);
}

void WordsAndCards::dealLevel(Seconds time) {
    // Time attack keeps to the 6 cards of level 1, though its level number rises with each board.
    const bool grows = mode == Mode::Levels;
    const CardLevel::Plan plan{
        .number = level, .cardsUnderTop = cardsUnderTop(grows ? level : 1), .time = time, .hasTimeBonus = grows};
    board.replace(add<CardLevel>(*this, plan, [this] { levelDone(); }));
}

void WordsAndCards::levelDone() {
    if (mode == Mode::TimeAttack) {
        ++level;
        // The time is read from the old board before dealLevel() puts another in its place, so one
        // clock runs on across the boards.
        return dealLevel(board->timeLeft());
    }
    playSound(Sound::Closed);
    showCompleteDialog();
    // Here level is still the one just finished, and goNext raises it later. Raising it first
    // would make a resumed game skip a level.
    saveLevel(level, score());
    shell.saveGame(score(), entry.game);
    shell.mainStore.saveProgress(score(), entry.game);
}

void WordsAndCards::showCompleteDialog() {
    const auto goNext = [this] {
        ++level;
        dealLevel(levelTime);
    };
    Card& sheet =
        add<Dialog>("mcDone", Dialog::Content{.picture = "🎉",
                                              .title = fmt::format("LEVEL {}", level),
                                              .message = "Complete!",
                                              .lines = {{"SCORE", std::to_string(score()), "tf_score"}},
                                              .choices = {{"btnNext", "NEXT LEVEL", clicked(goNext)},
                                                          {"btnSubmit", "SUBMIT SCORE", {}},
                                                          {"btnExit", "EXIT", clicked([this] { leaveToMenu(); })}},
                                              .acts = Acts::OnRelease})
            .sheet;
    sheet.add<FlashTag>("mcSaved", Point{sheet.box().width - 56, 30}, 14).hold("SAVED");

    Node& btnSubmit = childNamed(sheet, "btnSubmit");
    // The handler dims the button itself, so it can be set only once the dialog has made that
    // button. After one submission the button takes no more touches.
    btnSubmit.onRelease(clicked([this, &btnSubmit] {
        submit(shell, entry.game, score());
        btnSubmit.setAlpha(0.2);
        btnSubmit.setTouchable(false);
    }));
}

void WordsAndCards::showPauseDialog() {
    if (!board->isPlaying()) return;
    board->pause();
    CardLevel::playClick(*this);
    add<Dialog>("mcDialog",
                Dialog::Content{.picture = entry.picture,
                                .title = "PAUSED",
                                .choices = {{"btnContinue", "CONTINUE", clicked([this] { board->resume(); })},
                                            {"btnEnd", "END WITH THIS SCORE", clicked([this] { handOver(); })},
                                            {"btnExit", "EXIT TO MENU", clicked([this] { leaveToMenu(); })}},
                                .acts = Acts::OnRelease});
}

void WordsAndCards::saveLevel(int reached, Score points) {
    // Level first, then score, as getSaved() reads them back.
    saves.set(savedKey, listOf(std::array<Score, 2>{reached, points}));
    saves.flush();
}

} // namespace quorbix
