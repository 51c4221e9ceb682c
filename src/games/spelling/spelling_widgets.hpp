// The tags, option cards and marks that several spelling games show.
#pragma once

#include "games/common/choice_question.hpp"
#include "ui/layout.hpp"

namespace quorbix {

/// The child, or later descendant, of that name, which must be there.
Node& partOf(Node& whole, std::string_view name);

/// Where a tag sits on the upper edge of a card.
constexpr Rect tagPlace(Rect card, double width = 76) { return Rect::around({card.centre().x, card.y}, {width, 26}); }

/// A number in a node of its own, after a caption: "LEVEL 3".
Label& addCaptionedNumber(Node& parent, std::string name, Rect box, std::string caption,
                          ButtonStyle style = buttons::badge);

/// "word1", "word2" and so on, one under another.
std::vector<OptionCard*> addFormCards(Node& parent, const std::vector<std::string>& forms, Rect area);
/// Crosses out a form that was picked in error.
void dimForm(OptionCard& form);
/// Where a mark fits on the card without hiding its word.
Point markPlaceOn(const OptionCard& form);

/// A round mark that stays until it is changed. Its look is "right", "wrong" or "shown", and it is hidden at first.
class VerdictMark : public Card {
public:
    VerdictMark(Node& parent, std::string name, Rect box);

    void showVerdict(bool isRight);
    /// The right spelling is on show.
    void showSolution();

private:
    void wear(Icon icon, Color color, std::string look);

    IconView& sign;
};

} // namespace quorbix
