/*
 * Plays a round in which the player picks the correct one of two sentences. After the intro,
 * goNext builds each question with its own clock, initOptions fills the two cards in random order,
 * and chooseOption scores the pick, shows the verdict and adds the button that leads back to
 * goNext. The round is handed over after the last question, on exit, or when a wrong answer uses
 * up the lives. A relaxed game hides score, hearts and clock, and takes no lives.
 */
#include "games/grammar/correct_sentence.hpp"

#include "games/common/deck.hpp"
#include "games/grammar/sentence_card.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/lives_row.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

/// The cells of a row.
enum Column { Corrected, Faulty };

constexpr int maxLevels = 10;
constexpr int lives = 3;
constexpr Seconds limit = 60s;
constexpr Score wrongCost = 15;
constexpr Millis introTime = 750ms;
constexpr double introBarWidth = 175;
constexpr Millis fadeInTime = 500ms;

constexpr double headerHeight = 196;
constexpr Rect levelBox = Rect::around({200, 118}, {76, 26});
constexpr Rect captionBox = band(140, 40);
constexpr Rect optionsArea = band(216, 406);
constexpr double optionGap = 16;
constexpr Rect nextBox = band(640, 64);

class CorrectSentence final : public GameClip {
public:
    CorrectSentence(Node& parent, AppShell& appShell)
        : GameClip{parent, appShell}, header{addHeader(*this, colors(), headerHeight)},
          hearts{add<LivesRow>(lives, top_bar::lives, 1)}, rows{library().table("grammar/corrections"), random()} {
        header.add<Label>("caption", captionBox, "WHICH SENTENCE IS CORRECT?", TextStyle{21, theme::white});
        addExit().onPress([this] { handOver(); });
        addScorePill().setVisible(!getRelax());
        hearts.setVisible(!getRelax());
        hearts.dropWarning();
        playIntro(
            introTime, [this] { goNext(); }, introBarWidth);
    }

private:
    void goNext() {
        // The button of the last question calls this too, so FINISH needs no handler of its own.
        if (level == maxLevels) return handOver();
        showMute(true);
        // The level label, clock, cards and button are all children of this node, so a new
        // question starts with a fresh set.
        question.replace(add("question"));
        // The level goes up while the label is written, so the first question reads 1/10.
        question->add<Pill>("tf_level", levelBox, Icon{}, buttons::badge)
            .setText(fmt::format("{}/{}", ++level, maxLevels));
        mcTimer = question->add<Clock>("tf_time", limit);
        mcTimer->setName("mcTimer");
        mcTimer->setVisible(!getRelax());
        if (!getRelax()) mcTimer->start();
        initOptions();
    }

    void initOptions() {
        const Row row = rows.draw();
        const std::vector<Rect> places = columnOf(2, optionsArea, optionGap);
        // If this draws 1, slot 0 gets the faulty sentence and slot 1 the corrected one.
        correct = random().index(options.size());
        // Presses are ignored until the cards have faded in.
        allow = false;
        for (std::size_t slot = 0; slot < options.size(); ++slot) {
            auto& option =
                question->add<SentenceCard>(slot + 1, places[slot], row[slot == correct ? Corrected : Faulty]);
            option.onPress([this, slot] { chooseOption(slot); });
            option.setAlpha(0);
            option.tween({.alpha = 1}, fadeInTime, Ease::Linear, [this] { allow = true; });
            options[slot] = &option;
        }
    }

    void chooseOption(std::size_t slot) {
        // Taking the permission away with the first press means that a question is scored only
        // once, whichever card is pressed next.
        if (!std::exchange(allow, false)) return;
        const bool isRight = slot == correct;
        // A right answer is worth the time left on the clock, so 40 left gives 40 points; a wrong
        // one costs 15.
        const Score gain = isRight ? mcTimer->time().count() : -wrongCost;
        // The score stops at 0: a wrong answer at 10 points leaves 0, not -5.
        setScore(std::max<Score>(score() + gain, 0));
        mcTimer->stop();
        isRight ? playSound(Sound::ComboSound, 3) : playSound(Sound::wrong);
        // When decreaseLife returns false, the round ends here, before a verdict or a Next button
        // appears.
        if (!isRight && !getRelax() && !hearts.decreaseLife()) return handOver();

        showVerdict(slot, isRight);
        if (!getRelax()) floatPoints(*question, {330, options[slot]->box().y + 60}, gain);
        const bool isLast = level == maxLevels;
        question
            ->add<Button>("btnNext", nextBox, buttons::primary, isLast ? "FINISH" : "NEXT",
                          Icon{isLast ? "flag" : "arrow_forward"})
            .onPress([this] { goNext(); });
    }

    void showVerdict(std::size_t chosen, bool isRight) {
        const Color color = isRight ? theme::right : theme::wrong;
        mcTimer->setCardStyle(CardStyle::flat(color, theme::pillCorner));
        mcTimer->setIcon({isRight ? "check" : "close"});
        mcTimer->setLook(isRight ? "right" : "wrong");
        if (!isRight) shake(*options[chosen]);
        for (std::size_t slot = 0; slot < options.size(); ++slot) {
            // Each card is also given the other one, as 1 - slot turns 0 into 1 and 1 into 0. This
            // works only with exactly two options.
            options[slot]->showVerdict(slot == correct, slot == chosen, *options[1 - slot]);
        }
    }

    Card& header;
    LivesRow& hearts;
    Deck<Row> rows;
    int level = 0;

    // The question in play
    Ref<Node> question;
    Ref<Clock> mcTimer;
    // These point to cards that belong to the question node, and initOptions sets both again for
    // each question.
    std::array<SentenceCard*, 2> options{};
    std::size_t correct = 0;
    // True only between the end of the fade-in and the first press.
    bool allow = false;
};

} // namespace

void addGrammarTest(GameList& list) { list.add<CorrectSentence>(Game::GrammarTest); }

} // namespace quorbix
