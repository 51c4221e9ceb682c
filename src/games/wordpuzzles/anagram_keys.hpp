// The letter keys of ANAGRAMS.
#pragma once

#include "ui/tile.hpp"

namespace quorbix {

/// "keyB": a key for each letter of a word, "letter1" and so on, each good for one tap.
class AnagramKeys : public Node {
public:
    /// `onLetter` is called once the letter has been added to `typed()`.
    AnagramKeys(Node& parent, Rect box, std::string_view word, const Action& onLetter);

    const std::string& typed() const { return entry; }
    void eraseLast();
    void eraseAll();
    void shuffle();

private:
    struct Key {
        Tile* tile;
        bool isSpent = false;

        void setSpent(bool spent);
    };

    std::vector<Rect> places;
    std::vector<Key> keys;
    std::string entry;
};

} // namespace quorbix
