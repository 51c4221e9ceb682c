// The words to be found in a round of PUZZLE WORDS, as rows of empty slots that fill with tiles.
#pragma once

#include "ui/tile.hpp"

namespace quorbix {

/// The words are "word1", "word2" and so on, with the look "open", "found" or "missed".
class WordSlots final : public Card {
public:
    WordSlots(Node& parent, Rect box, const std::vector<std::string>& words);

    bool holds(const std::string& word) const;
    bool isComplete() const;

    /// Flies the word's letters to their slots from a point of the parent's space.
    void fill(const std::string& word, Point from);
    /// Draws the eye to a word that is filled already.
    void pointOut(const std::string& word);
    /// Shows the next letter of the first word that is missing and has one left to show. False if none has.
    bool openLetter();
    void showMissing();

private:
    struct Entry {
        std::string word;
        Node* row;
        bool isFound = false;
        std::size_t opened = 0;
    };

    Tile& addLetter(const Entry& entry, std::size_t index, Color color);

    std::vector<Entry> entries;
};

} // namespace quorbix
