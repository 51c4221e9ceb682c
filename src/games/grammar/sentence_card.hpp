// One of two sentences to choose from. Once judged it carries a mark, and shows where it differs from the other.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// The whole words of a sentence in which it differs from another, as a range of its bytes. Where it only lacks
/// something, the words on either side of the gap.
std::pair<std::size_t, std::size_t> differingWords(std::string_view sentence, std::string_view other);

class SentenceCard : public Card {
public:
    /// The card is "o" and its mark "t", each followed by the number.
    SentenceCard(Node& parent, std::size_t number, Rect box, std::string sentence);

    void showVerdict(bool isCorrect, bool wasChosen, const SentenceCard& other);

private:
    std::string markName;
    Label& tfWord;
};

} // namespace quorbix
