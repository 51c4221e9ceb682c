// A quiz whose questions bring their own options, against one clock for the whole round.
#pragma once

#include "games/common/choice_quiz.hpp"
#include "games/common/deck.hpp"

namespace quorbix {

/// What tells one trivia quiz from another.
struct TriviaRules {
    enum class RelaxedMark { InPlace, ToTheLeft, Hidden };

    std::string_view table; ///< rows of a question, its right answer and one or two wrong ones
    int maxLevels = 12;
    Seconds clock;
    Clock::Format clockFormat = Clock::Format::Plain;
    Score rightPoints = 25;
    Score wrongCost = 5;
    double optionTextSize = 20;
    double optionGap = 45;
    Fill colors = theme::quizzes;
    std::array<std::string_view, 2> ornaments;
    bool hasMute = false;
    RelaxedMark markInRelax = RelaxedMark::InPlace;
};

class TriviaQuiz final : public ChoiceQuiz {
public:
    TriviaQuiz(Node& parent, AppShell& appShell, const TriviaRules& quizRules);

private:
    Question nextQuestion() override;
    void questionShown() override;
    void answeredRight(OptionCard& option) override;
    void answeredWrong(OptionCard& option) override;
    void finish() override;
    void hideUnwantedMark();

    const TriviaRules rules;
    Deck<Row> rows;
};

} // namespace quorbix
