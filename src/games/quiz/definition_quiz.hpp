// A quiz on words and their meanings, whose wrong options are borrowed from other rows and fly off when they are
// chosen. A right answer is worth the seconds left on its question's clock.
#pragma once

#include "games/common/choice_quiz.hpp"
#include "games/common/deck.hpp"

#include <span>

namespace quorbix {

struct DefinitionRules {
    /// Tables of a word and its meaning, from easy to hard. Each gives an equal share of the questions.
    std::span<const std::string_view> tiers;
    int maxLevels = 12;
    int hearts = 3;
    std::size_t options = 4;
    double introBarWidth = 230;
    bool asksDefinition = false; ///< the meaning is shown, and the options are words
    std::string_view prefix;     ///< around the question's text
    std::string_view suffix;
    QuestionView::Layout layout;
};

class DefinitionQuiz final : public ChoiceQuiz {
public:
    DefinitionQuiz(Node& parent, AppShell& appShell, const DefinitionRules& quizRules);

private:
    Question nextQuestion() override;
    void questionShown() override;
    void answeredRight(OptionCard& option) override;
    void answeredWrong(OptionCard& option) override;

    const DefinitionRules rules;
    std::vector<Deck<Row>> tiers;
    bool fliesRight = true;
};

} // namespace quorbix
