/*
 * Serves two games from one table: the column asked for is judged, and the other one is shown as
 * the word. The base class deals the word and reads the keys; this class supplies the single
 * answer box and scores it. Outside relax mode the game ends with the last life, in relax mode
 * after ten words.
 */
#include "games/grammar/noun_forms.hpp"

#include "games/grammar/typed_forms.hpp"
#include "ui/layout.hpp"
#include "ui/lives_row.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

/// The cells of a row.
enum Column { Singular, Plural };

constexpr int lives = 3;
constexpr Score rightPoints = 15;
constexpr Score wrongCost = 5;
constexpr std::size_t wordsInRelax = 10;

constexpr Rect answerBox = band(286, 100);
constexpr Rect noteBox = band(396, 30);

class NounForms final : public TypedForms {
public:
    NounForms(Node& parent, AppShell& appShell, Column askedFor)
        : TypedForms{parent,
                     appShell,
                     {.table = "grammar/plurals",
                      .caption = askedFor == Plural ? "THE PLURAL OF ..." : "THE SINGULAR OF ...",
                      .limit = 120s,
                      .laterBonus = 45,
                      .charkeys = Keyboard::standardKeys}},
          asked{askedFor}, hearts{add<LivesRow>(lives)}, mcAnswer{add<Label>("mcAnswer", noteBox, "",
                                                                             TextStyle::sentence(16, theme::white))} {
        hearts.setVisible(!getRelax());
        start();
    }

private:
    // The base class shows this only in relax mode, in place of the score.
    std::string counter() const override { return fmt::format("{}/{}", wordsShown, wordsInRelax); }

    void nextWord() override {
        // Tested before the base class counts and deals another word, so the tenth word can still
        // be answered and NEXT after it ends the game.
        if (getRelax() && wordsShown == wordsInRelax) return endGame();
        TypedForms::nextWord();
    }

    std::string initWord(const Row& row) override {
        // The note outlives the word, unlike the box, so what it said about the last answer has to
        // be hidden.
        mcAnswer.hide();
        // With an empty suffix the box is named "answer". The column number serves as the index of
        // the cell.
        answer = boxes->add<FormBox>("", answerBox, "YOUR ANSWER", row[asked]);
        return row[asked == Plural ? Singular : Plural];
    }

    void checkResult() override {
        // Attached only now, so that a press cannot uncover the answer before it has been judged.
        answer->onPress([this] { showAnswer(); });
        if (answer->judge()) {
            answer->wear(FormBox::Look::Right);
            playSound(Sound::Ding);
            // A first word solved with 50 left of its bonus gives 15 + 50 = 65.
            return award(rightPoints + takeBonus());
        }
        answer->wear(FormBox::Look::Wrong);
        answer->add<Shaker>().shake(shakeFrames, shakeAmount);
        showNote("Tap the box to see the answer.");
        playSound(Sound::wrong);
        // The base class keeps the total from falling below zero, so with 3 points this leaves 0.
        award(-wrongCost);
        if (!getRelax() && !hearts.decreaseLife()) endGame();
    }

    void showAnswer() {
        // A second press finds the answer already uncovered and changes nothing.
        if (!answer->reveal()) return;
        showNote("This is the right form.");
        // A right answer already stands in the box, in the right look.
        if (answer->isRight()) return;
        answer->wear(FormBox::Look::Right);
        answer->setCaption("THE ANSWER");
    }

    void showNote(std::string text) {
        mcAnswer.setText(std::move(text));
        mcAnswer.show();
    }

    const Column asked;
    LivesRow& hearts;
    Label& mcAnswer;
};

} // namespace

void addNounForms(GameList& list) {
    list.add<NounForms>(Game::PluralsTest, Plural);
    list.add<NounForms>(Game::Singulars, Singular);
}

} // namespace quorbix
