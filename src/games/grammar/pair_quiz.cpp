/*
 * Runs quick quizzes about pairs of words under one clock. The base class owns the dealer, clock,
 * lives and scoring; a derived class lays out its buttons, calls start() and implements ask(),
 * which shows a question and remembers its right answer. A press reports right or wrong to
 * checkAnswer(), which scores it and asks the next question at once. Time running out, the last
 * life and the exit button all end in handOver().
 */
#include "games/grammar/pair_quiz.hpp"

#include "games/grammar/pair_dealer.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/lives_row.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int lives = 3;
constexpr Score rightPoints = 10;
constexpr Score wrongCost = 3;
constexpr Millis introTime = 750ms;

/// Answers follow one another without a pause, under one clock.
class PairQuiz : public GameClip {
protected:
    // What sets the two levels apart: the time allowed, whether rows are also asked backwards, and
    // where the question's card lies.
    struct Level {
        Seconds limit;
        PairDealer::Order order;
        Rect cardBox;
    };

    // Leaves start() to the derived constructor, since ask() needs the labels and buttons that are
    // built there.
    PairQuiz(Node& parent, AppShell& appShell, std::string_view table, const Level& level, std::string caption)
        : GameClip{parent, appShell}, dealer{library().table(table), library().table(alsoRightTable(table)),
                                             level.order, random()},
          card{addHeader(*this, colors(), level.cardBox.bottom() + 20)
                   .add<Card>("card", level.cardBox, CardStyle::flat(theme::white))},
          clock{add<Clock>("tf_limit", level.limit)}, hearts{add<LivesRow>(lives, top_bar::lives, 1)},
          tick{add<AnswerMark>(Point{level.cardBox.centre().x, level.cardBox.bottom() + 6})} {
        card.add<Label>("caption", card.bounds().inset(16, 26).topPart(26), std::move(caption),
                        TextStyle{17, theme::mutedInk});
        addScorePill();
        addExit().onPress([this] { handOver(); });
        clock.onTimeUp([this] { handOver(); });
    }

    /// To be called once the screen is built.
    void start() {
        showMute(false);
        // The clock starts only after the first question is shown, so the intro takes no time from
        // the player.
        playIntro(introTime, [this] {
            // The button was hidden for the intro and comes back unless the game's entry rules it
            // out.
            showMute(!entry.has(trait::noMute));
            ask();
            clock.start();
        });
    }

    virtual void ask() = 0;

    void checkAnswer(bool isRight) {
        tick.flash(isRight);
        floatPoints(*this, tick.centre() + Point{130, 0}, isRight ? rightPoints : -wrongCost);
        if (isRight) {
            addScore(rightPoints);
            playSound(Sound::Closed, 2);
        } else {
            deduct(wrongCost);
            playSound(Sound::wrong);
            // Returns before the next question, so nothing is asked once the lives are gone.
            if (!hearts.decreaseLife()) return handOver();
        }
        ask();
    }

    static void showWord(Label& label, std::string_view word) {
        label.setText(toUpper(word));
        popIn(label);
    }

    PairDealer dealer;
    Card& card;

private:
    Clock& clock;
    LivesRow& hearts;
    AnswerMark& tick;
};

// Shows two words and asks whether they are partners. Both ways are needed here: a false partner
// is drawn from the first side of the entries, and a true one from the second. With rows only as
// written, the column a word came from could give the answer away.
class TrueOrFalsePairs final : public PairQuiz {
public:
    TrueOrFalsePairs(Node& parent, AppShell& appShell, WordRelation relation)
        : PairQuiz{parent,
                   appShell,
                   relation.table,
                   {75s, PairDealer::Order::BothWays, band(108, 336)},
                   fmt::format("ARE THESE {}?", relation.plural)},
          tf1{addWordPlate("tf1", 72, theme::blueTile)}, tf2{addWordPlate("tf2", 192, theme::yellowTile)} {
        const std::vector<Rect> places = rowOf(2, band(496, 200));
        // Both handlers read isTrue through this when pressed, so they judge the claim now on show
        // and need no renewal for each question.
        addVerdict("btnTrue", places[0], buttons::right, "TRUE", {"check"}).onPress([this] { checkAnswer(isTrue); });
        addVerdict("btnFalse", places[1], buttons::wrong, "FALSE", {"close"}).onPress([this] { checkAnswer(!isTrue); });
        start();
    }

private:
    // The plates are 106 high, so the one at 72 ends at 178, 14 above the one at 192.
    Label& addWordPlate(std::string name, double top, Color color) {
        auto& plate = card.add<Card>("plate", Rect{16, top, card.box().width - 32, 106}, CardStyle::flat(color, 14));
        return plate.add<Label>(std::move(name), plate.bounds().inset(12), "", TextStyle{36});
    }

    Button& addVerdict(std::string name, Rect box, ButtonStyle style, std::string text, Icon icon) {
        auto& button = add<Button>(std::move(name), box, style.sized(28), std::move(text), icon);
        button.stackCaption();
        return button;
    }

    void ask() override {
        const PairDealer::Claim claim = dealer.nextClaim();
        // Kept for the buttons, as the claim itself ends with this call.
        isTrue = claim.isTrue;
        showWord(tf1, claim.word);
        showWord(tf2, claim.other);
    }

    Label& tf1;
    Label& tf2;
    bool isTrue = false;
};

// Shows one word and four possible partners. Rows are asked as written, so the word comes from the
// first column and all four options from the second.
class PickThePartner final : public PairQuiz {
public:
    PickThePartner(Node& parent, AppShell& appShell, WordRelation relation)
        : PairQuiz{parent,
                   appShell,
                   relation.table,
                   {90s, PairDealer::Order::AsWritten, band(108, 176)},
                   fmt::format("PICK {} OF", relation.noun)},
          tf1{card.add<Label>("tf1", card.bounds().inset(16, 36).bottomPart(80), "", TextStyle{38})} {
        for (const Rect place : columnOf(PairDealer::optionCount, band(330, 370), 14)) {
            // Taken before the button is stored, so it is the button's index from 0, while its
            // name counts from 1.
            const std::size_t slot = options.size();
            auto& option = add<Button>(numbered("o", slot + 1), place, buttons::plain.sized(24), "");
            option.nameCaption("tf");
            // The slot is copied into the handler, but the right one is read at the time of the
            // press, since it changes with each question.
            option.onPress([this, slot] { checkAnswer(slot == correct); });
            options.push_back(&option);
        }
        start();
    }

private:
    void ask() override {
        const PairDealer::Choice choice = dealer.nextChoice();
        correct = choice.correct;
        showWord(tf1, choice.word);
        // The buttons stay and only their texts change. Slot numbers of buttons and options agree,
        // which is what lets a press be compared with the right slot.
        for (std::size_t slot = 0; slot < options.size(); ++slot) options[slot]->setText(toUpper(choice.options[slot]));
    }

    Label& tf1;
    std::vector<Button*> options;
    std::size_t correct = 0;
};

} // namespace

// Each class serves both relations: the relation carries the table to deal from and the words for
// the caption.
void addPairQuizzes(GameList& list) {
    list.add<TrueOrFalsePairs>(Game::Synonyms1, synonymy);
    list.add<TrueOrFalsePairs>(Game::Antonyms1, antonymy);
    list.add<PickThePartner>(Game::Synonyms2, synonymy);
    list.add<PickThePartner>(Game::Antonyms2, antonymy);
}

} // namespace quorbix
