// The round that the multiple-choice quizzes share: an intro, then questions that stay open until they are answered
// right, under a clock and a row of hearts. A quiz says what is asked and what an answer is worth.
#pragma once

#include "games/common/choice_question.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"
#include "ui/effects.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class ChoiceQuiz : public GameClip {
protected:
    struct Round {
        int maxLevels;
        int hearts;
        Millis intro;
        double introBarWidth = 200;
        Clock::Format clockFormat = Clock::Format::Plain;
        QuestionView::Layout layout;
        std::optional<Fill> colors;                ///< for a quiz with a theme of its own
        std::array<std::string_view, 2> ornaments; ///< to the left and right of the hearts
    };

    /// How long a right answer stays on show.
    static constexpr Millis rightPause = 200ms;
    static constexpr double dimmedAlpha = 0.2;
    /// Beside the answer mark.
    static constexpr Point pointsPlace{338, 314};

    ChoiceQuiz(Node& parent, AppShell& appShell, const Round& settings);

    /// `level` is its number, from 1.
    virtual Question nextQuestion() = 0;
    /// The question is on screen, and the clock is about to start.
    virtual void questionShown() {}
    /// The option is marked, and the question takes no more presses.
    virtual void answeredRight(OptionCard& option) = 0;
    virtual void answeredWrong(OptionCard& option) = 0;
    /// The last question has been left.
    virtual void finish() { handOver(); }

    /// Goes on to the next question, or to `finish`.
    void showNext();
    /// Adds points or takes them, never below 0, and shows how many unless the score is hidden.
    void award(Score gain, Point from = pointsPlace);
    /// Ends the round with the last heart. Nothing in relax.
    void decreaseLife();
    bool isLastQuestion() const { return level == round.maxLevels; }
    /// The question on screen has been answered right.
    bool isAnswered() const { return question->rightOption().isSpent(); }

    const Round round;
    Card& header;
    Clock& clock;
    LivesRow& hearts;
    AnswerMark& tick;
    Ref<QuestionView> question;
    int level = 0;

private:
    void chooseOption(OptionCard& option, bool isRight);

    Node& floatingLayer;
};

} // namespace quorbix
