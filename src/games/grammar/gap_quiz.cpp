#include "games/grammar/gap_quiz.hpp"

#include "games/common/step_quiz.hpp"

namespace quorbix {

namespace {

/// The cells of a row.
enum Column { Sentence, Right, Wrong1, Wrong2, Rule };

constexpr std::string_view gap = "___";
/// The option that leaves the gap empty.
constexpr std::string_view noArticle = "no article";

// On the question's card
constexpr Rect sentenceBox{18, 18, 332, 86};
constexpr Rect ruleBox{10, 108, 348, 58};

void showFilled(Label& label, std::string sentence, std::string_view answer) {
    const std::size_t at = sentence.find(gap);
    if (answer == noArticle) return label.setText(sentence.erase(at, gap.size() + 1));
    label.setText(sentence.replace(at, gap.size(), answer), {{at, at + answer.size(), theme::right}});
}

class GapQuiz final : public StepQuiz {
public:
    GapQuiz(Node& parent, AppShell& appShell, std::string_view table)
        : StepQuiz{parent, appShell, {.table = table, .relaxEndsOnMenu = false}} {}

private:
    /// Not in capitals: they would hide the names, on which articles and pronouns often turn.
    Question questionOf(const Row& row) override {
        return Question::withRightAnywhere(row[Sentence], row[Right], {row[Wrong1], row[Wrong2]}, random());
    }

    void questionClosed(const Row& row) override {
        Label& sentence = question->questionLabel();
        sentence.setBox(sentenceBox);
        showFilled(sentence, row[Sentence], row[Right]);

        auto& note = question->questionCard().add<Card>("rule", ruleBox, CardStyle::flat(theme::paper, 12));
        note.add<Label>("tf_rule", note.bounds().inset(10, 4), row[Rule], TextStyle::sentence(16));
        tick.hide(); // it would stand on the rule
    }
};

} // namespace

void addGapQuizzes(GameList& list) {
    list.add<GapQuiz>(Game::Articles, "grammar/articles");
    list.add<GapQuiz>(Game::PastTenses, "grammar/past_tenses");
    list.add<GapQuiz>(Game::Pronouns, "grammar/pronouns");
    list.add<GapQuiz>(Game::PresentTenses, "grammar/present_tenses");
    list.add<GapQuiz>(Game::Conditionals, "grammar/conditionals");
    list.add<GapQuiz>(Game::PhrasalVerbs, "grammar/phrasal_verbs");
}

} // namespace quorbix
