// The three questions that SPELLING TEST asks about a word, and the panel on which one is answered.
#pragma once

#include "games/spelling/spelling_list.hpp"
#include "games/spelling/spelling_widgets.hpp"
#include "shell/game.hpp"

namespace quorbix {

struct RecallQuestion : Question {
    static constexpr int count = 3;
    static constexpr std::size_t longestWord = 10;

    /// The first asks for the length, the second for a letter, and the third whether a spelling is right.
    static RecallQuestion about(const SpellingRow& row, int number, Random& random);

    std::string spelling; ///< to be judged, if any
};

/// It takes one answer, on "b1", "b2" or "b3", and then folds up to make room for the next question.
class RecallPanel : public Card {
public:
    RecallPanel(Node& parent, std::string name, Rect openBox, Rect foldedBox, const RecallQuestion& question);

    void onAnswer(std::function<void(bool isRight)> handler) { answered = std::move(handler); }
    void showPoints(Score points);

private:
    void choose(Button& option, bool isRight);
    void fold();

    Rect folded;
    Label& questionView;
    Ref<Label> spellingView;
    std::vector<Button*> options;
    Label& pointsView;
    VerdictMark& tick;
    std::function<void(bool)> answered;
};

} // namespace quorbix
