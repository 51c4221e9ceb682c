// The answer slots and the letter keys of ANAGRAMS.
#pragma once

#include "shell/game.hpp"
#include "ui/tile.hpp"

namespace quorbix {

/// A numbered line for one answer, with what it is still worth. Its look is its state, in lower case.
class AnagramSlot : public Card {
public:
    enum class State { Waiting, Active, Rejected, Found };

    AnagramSlot(Node& parent, Rect box, int number, bool showsPoints);

    void setState(State state);
    void setText(std::string text) { tf.setText(std::move(text)); }
    Score points() const { return worth; }
    void setPoints(Score points);

private:
    Label& num;
    Label& tf;
    Label& value;
    IconView& ring;
    Score worth = 0;
    bool isScored;
};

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
