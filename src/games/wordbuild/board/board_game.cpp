/*
 * Runs the common course of a letter board game: a closed board, startPlay, words judged and
 * submitted, then endRound. Each change on the board goes to judgeWord, which only updates the
 * display, while a submit goes to submitWord, which pays the word and moves the field on. The
 * board and the strip are views, so followField must come after a change to the field. Derived
 * games hook in through wordFactor, wordPlayed and roundEnded.
 */
#include "games/wordbuild/board/board_game.hpp"

#include "games/common/letters.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds lastSeconds = 5s;
constexpr Millis endBannerTime = 1200ms;
constexpr std::size_t wordsListed = 3;
constexpr std::size_t longWord = 5;
/// For words of `longWord` letters and more.
constexpr std::array praise{"GOOD!", "GREAT!", "SUPERB!", "AMAZING!"};

std::string promptFor(FieldRules::Linking linking) {
    switch (linking) {
    case FieldRules::Linking::ByMarks: return "Tap a letter, then follow its mark. Tap the last letter again to score.";
    case FieldRules::Linking::Anywhere: return "Tap any letters to spell a word. Tap the last letter again to score.";
    case FieldRules::Linking::Neighbours: break;
    }
    // Serves Neighbours, which leaves the switch by its break.
    return "Drag through 3 or more letters";
}

// Renames every match in the whole subtree, the node itself included, so that shared widgets can
// carry the names this game uses.
void renameWithin(Node& node, std::string_view from, const std::string& to) {
    if (node.name() == from) node.setName(to);
    for (const auto& child : node.children()) renameWithin(*child, from, to);
}

} // namespace

// The field is declared before the board and the board before the strip, because each is passed to
// the next as it is built.
LetterBoardGame::LetterBoardGame(Node& parent, AppShell& appShell, const Setup& setup)
    : GameClip{parent, appShell}, bc{addBackdrop(*this, colors())},
      field{setup.rules, library().dictionary(), random()}, board{add<WordBoard>(setup.layout.board, *this, field)},
      strip{add<TracedWordStrip>(setup.layout.strip, board, promptFor(setup.rules.linking),
                                 setup.hasTotal ? "tf_score" : "tf_current")} {
    bc.setName("bc");
    actOn(addExit(), setup.exitActs, [this] { handOver(); });
    addScorePill(setup.hasTotal ? "tf_total" : "tf_score");
    if (setup.layout.lastWords) {
        tfWords =
            add<Label>("tf_words", *setup.layout.lastWords, "Longer words score far more", TextStyle{16, theme::white});
    }
    board.onChange([this] { judgeWord(); });
    board.onSubmit([this] { submitWord(); });
    board.setOpen(false);
}

void LetterBoardGame::addClock(Seconds time) {
    clock = add<Clock>("tf_time", time, Clock::Format::TimeText);
    clock->setVisible(!getRelax());
    clock->onTick([this] {
        // Ticks are silent until five seconds or less remain.
        if (clock->time() > lastSeconds) return;
        playSound(Sound::Tick);
        pop(*clock);
    });
    clock->onTimeUp([this] { endRound("TIME'S UP!"); });
}

void LetterBoardGame::addBlocker() {
    blocker = add<Card>("blocker", board.box(), CardStyle::flat(colors().bottom.faded(0.55), theme::tileCorner));
    blocker->makeCover();
}

void LetterBoardGame::countIn(StartCountdown::Timing timing, Action done) {
    const auto beep = [this] { playSound(Sound::LevelSound); };
    add<StartCountdown>(board.centre(), timing, beep, std::move(done)).setName("lvlInfo");
}

void LetterBoardGame::showBanner(std::string text, Millis time, Action done) {
    auto& banner = add<RoundBanner>(std::move(text), time, std::move(done));
    banner.setName("lvlInfo");
    renameWithin(banner, "ribbon", "info");
    renameWithin(banner, "tf_round", "tf");
}

void LetterBoardGame::offerSavedRound(std::vector<Dialog::Line> lines, Action resume, Action startAnew) {
    askToResume(*this, "saveDialog", std::move(lines), std::move(resume), std::move(startAnew), {"btn1", "btn2"},
                Acts::OnRelease);
}

void LetterBoardGame::deal(int rows) {
    field.deal(rows);
    board.followField();
}

void LetterBoardGame::startPlay() {
    liftBlocker();
    board.setOpen(true);
    // In relax the clock is hidden and is not started here, so the round does not end by time.
    if (clock && !getRelax()) clock->start();
}

void LetterBoardGame::endRound(std::string reason) {
    // Clock and board are stopped before roundEnded is called, so the hook sees play at rest. The
    // score is handed over only when the banner is done.
    if (clock) clock->stop();
    board.setOpen(false);
    roundEnded();
    showBanner(std::move(reason), endBannerTime, [this] { handOver(); });
}

WordVerdict LetterBoardGame::verdict() const {
    const std::string word = board.word();
    // The dictionary is asked first, so Spent is reported only for a real word.
    if (!checkWord(library().dictionary(), word)) return WordVerdict::NoWord;
    return field.isSpent(word) ? WordVerdict::Spent : WordVerdict::Valid;
}

// The factor is asked for on each call, so the value shown while tracing can change with the state
// of the game.
Score LetterBoardGame::wordValue() const { return Score{valueAlong(field.letters(), board.path())} * wordFactor(); }

void LetterBoardGame::judgeWord() {
    board.showWord(verdict());
    strip.showWord(verdict(), wordValue(), doublesAlong(field.letters(), board.path()));
}

void LetterBoardGame::submitWord() {
    if (verdict() != WordVerdict::Valid) {
        playSound(Sound::wrong51);
        return strip.refuse(verdict());
    }
    // Word, path and value are taken before field.play, since they describe the letters as they
    // lie now.
    const std::string word = board.word();
    const BoardPath path = board.path();
    const Score value = wordValue();
    addScore(value);
    listWord(word, value);

    const bool isLong = word.size() >= longWord;
    playSound(isLong ? Sound::ComboSound : Sound::Found);
    const std::string cheer =
        isLong ? fmt::format("{} ", praise[std::min(word.size() - longWord, praise.size() - 1)]) : "";
    // Five letters pick the first praise, six the second, and eight or more the last, as the index
    // stops at 3. A word worth 48 floats up as "GREAT! +48" at six letters, and a short one shows
    // just the plus sign and its value.
    floatText(*this, board.placeOf(path.back()), fmt::format("{}+{}", cheer, value));

    field.play(path);
    board.followField();
    // Comes last, so that a game reacts to a score and a board that are already up to date.
    wordPlayed(word);
}

void LetterBoardGame::listWord(const std::string& word, Score value) {
    if (!tfWords) return;
    lastWords.insert(lastWords.begin(), fmt::format("{} {}", word, value));
    // One entry is added at a time, so dropping one from the end is enough to keep three.
    if (lastWords.size() > wordsListed) lastWords.pop_back();
    tfWords->setText(fmt::format("{}", fmt::join(lastWords, "  ·  ")));
}

} // namespace quorbix
