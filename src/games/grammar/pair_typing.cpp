/*
 * Plugs pairs of words into the letter-guessing engine: the partner is the text to uncover, and
 * the word appears in the question above the board. The engine asks for an item, reports when it
 * is shown, and reports hits, misses and solved words; this class answers with the row, the
 * question, sounds and points. The drawn row is kept between those calls, because the question
 * needs its other cell.
 */
#include "games/grammar/pair_typing.hpp"

#include "games/common/deck.hpp"
#include "games/common/letter_guess_engine.hpp"
#include "games/grammar/pair_dealer.hpp"
#include "ui/banners.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

/// The cells of a row.
enum Column { Word, Partner };

constexpr int lives = 5;
constexpr Score hitPoints = 5;
constexpr Score solvedPoints = 50;
constexpr Score lastWordPoints = 200;
constexpr Millis introTime = 750ms;
constexpr Millis longBannerTime = 41 * frameTime;

constexpr Rect questionBox = band(132, 170);
constexpr double questionSize = 34;
// Leaves a margin on both sides of the question's box.
constexpr double widestQuestion = questionBox.width - 2 * theme::margin;
constexpr Rect boardArea = band(312, 190, 15);

class PairTyping final : public LetterGuessEngine {
public:
    PairTyping(Node& parent, AppShell& appShell, WordRelation wordRelation)
        : LetterGuessEngine{parent,
                            appShell,
                            {.limit = 180s,
                             .heedsRelax = false,
                             .livesFailFirst = true,
                             .board = {.area = boardArea, .largestScale = 1.4, .scaleStep = 0.05},
                             .panel = {.moreGames = {.solved = true, .lastSolved = true, .failed = true}}}},
          relation{wordRelation}, rows{library().table(relation.table), random()} {
        showMute(false);
        // The intro has to finish before showJoke() is called.
        playIntro(introTime, [this] { showJoke(); });
    }

private:
    Item nextItem() override {
        // Stored in the member, not a local, as addQuestion() reads the word from it later.
        row = rows.draw();
        return {row[Partner], lives};
    }

    void itemShown() override {
        addQuestion();
        view->add<RoundBanner>(roundText(level), longBannerTime);
    }

    /// The label is cut to the longer half of the question, so that it breaks into two even lines.
    void addQuestion() {
        const std::string lead = fmt::format("{} OF ", relation.noun);
        const std::string word = fmt::format("'{}'", toUpper(row[Word]));
        const std::string rest = word + " IS?";
        // Both halves are measured with a space at the end, the first having one already, so
        // neither line is cut too narrow.
        const double width =
            std::max(textWidth(*this, lead, {questionSize}), textWidth(*this, rest + " ", {questionSize}));
        // Shrinks a long question but never enlarges a short one: where 300 is available, a width
        // of 400 gives 0.75 and so a text size of 34 * 0.75 = 25.5.
        const double fit = std::min(1.0, widestQuestion / width);
        Label& label = addClue("tf_text", questionBox, "", questionSize * fit);
        label.setBox(label.box().centred({width * fit, label.box().height}));
        // The coloured range covers the word with its quotation marks, but not the rest of the
        // question.
        label.setText(lead + rest, {{lead.size(), lead.size() + word.size(), colors().top}});
    }

    void hit() override {
        playSound(Sound::Closed, 2);
        award(hitPoints);
    }

    // Takes no points; a miss only sounds here.
    void missed() override { playSound(Sound::wrong, 0.7); }
    // With the clock at 100, the last word brings 100 + 50 + 200 = 350, an earlier one 150.
    void solved() override { award(clock->time().count() + solvedPoints + (isLastItem() ? lastWordPoints : 0)); }

    // Must stay declared before the deck, whose initialiser reads the table's name from it.
    const WordRelation relation;
    Deck<Row> rows;
    Row row;
};

} // namespace

void addPairTyping(GameList& list) {
    list.add<PairTyping>(Game::Synonyms3, synonymy);
    list.add<PairTyping>(Game::Antonyms3, antonymy);
}

} // namespace quorbix
