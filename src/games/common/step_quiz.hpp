// A quiz taken a step at a time: each question has a clock of its own, closes, and waits for Next.
#pragma once

#include "games/common/choice_quiz.hpp"
#include "games/common/deck.hpp"

namespace quorbix {

struct StepQuizRules {
    std::string_view table; ///< rows of a question, its right answer and one or two wrong ones
    int maxLevels = 15;
    Seconds clock = 30s;
    Score timeOutCost = 5;
    Millis heartFlight = 500ms;
    bool lostHeartRises = false; ///< and the last one left gives no warning
    bool relaxEndsOnMenu = true;
    std::string_view caption; ///< above each question, for a table whose questions are bare names
    double questionTextSize = 22;
    double optionTextSize = 24;
    std::optional<Fill> colors;
    std::array<std::string_view, 2> ornaments;
};

class StepQuiz : public ChoiceQuiz {
public:
    StepQuiz(Node& parent, AppShell& appShell, const StepQuizRules& quizRules);

protected:
    virtual Question questionOf(const Row& row);
    /// It has been answered right, or its time is up.
    virtual void questionClosed(const Row& /*row*/) {}

private:
    Question nextQuestion() override;
    void questionShown() override;
    void answeredRight(OptionCard& option) override;
    void answeredWrong(OptionCard& option) override;
    void finish() override;

    void timeOut();
    void closeQuestion();
    void addNextButton();
    void payHearts();
    void loseHeart();
    bool endsOnMenu() const { return getRelax() && rules.relaxEndsOnMenu; }

    const StepQuizRules rules;
    Deck<Row> rows;
    Row asked;
};

} // namespace quorbix
