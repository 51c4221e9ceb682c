/*
 * Shows a sentence and, once the choice is made, its verdict. The differing words are found by
 * comparing both sentences word by word from the front and then from the back; what lies between
 * is coloured. Each card compares itself with the other, so the ranges on the two cards may
 * differ.
 */
#include "games/grammar/sentence_card.hpp"

#include "games/grammar/lasting_mark.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr double sentenceSize = 24;
constexpr double markCentreY = 30;
constexpr Color paleGreen{0xE2F6DC};
constexpr Color palePink{0xFFE6EA};

using Words = std::vector<std::string>;

/// With the space that follows each.
std::size_t lengthOf(Words::const_iterator first, Words::const_iterator last) {
    std::size_t length = 0;
    for (; first != last; ++first) length += first->size() + 1;
    return length;
}

} // namespace

std::pair<std::size_t, std::size_t> differingWords(std::string_view sentence, std::string_view other) {
    const Words ours = split(sentence, " ");
    const Words theirs = split(other, " ");
    auto [first, theirFirst] = std::ranges::mismatch(ours, theirs);
    // The backward search stops where the forward one did, so that repeated words are not matched
    // twice.
    auto last =
        std::mismatch(ours.rbegin(), std::reverse_iterator{first}, theirs.rbegin(), std::reverse_iterator{theirFirst})
            .first.base();
    if (first == last) {
        if (first != ours.begin()) --first;
        if (last != ours.end()) ++last;
    }
    // For "He go home" beside "He goes home" this gives 3 and 6 - 1 = 5, which is "go" without its
    // space.
    return {lengthOf(ours.begin(), first), lengthOf(ours.begin(), last) - 1};
}

SentenceCard::SentenceCard(Node& parent, std::size_t number, Rect box, std::string sentence)
    : Card{parent, numbered("o", number), box}, markName{numbered("t", number)},
      tfWord{add<Label>("tf_word", face().inset(theme::margin, 12), std::move(sentence),
                        TextStyle{.size = sentenceSize, .wraps = true})} {}

void SentenceCard::showVerdict(bool isCorrect, bool wasChosen, const SentenceCard& other) {
    const Color color = isCorrect ? theme::right : theme::wrong;
    // Only the chosen card is tinted, but the coloured words and the mark come either way.
    if (wasChosen) {
        CardStyle tinted = CardStyle::raised(isCorrect ? paleGreen : palePink);
        tinted.outline = tinted.lipColor = color;
        setCardStyle(tinted);
    }
    const auto [from, to] = differingWords(tfWord.text(), other.tfWord.text());
    tfWord.setText(tfWord.text(), {{from, to, color}});
    addLastingMark(*this, markName, {face().centre().x, markCentreY}, isCorrect);
}

} // namespace quorbix
