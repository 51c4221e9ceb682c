// ANAGRAMS: six words, and for each the other words that its letters spell.
#pragma once

#include "games/wordpuzzles/anagram_keys.hpp"
#include "games/wordpuzzles/anagram_slot.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class Anagrams final : public GameClip {
public:
    Anagrams(Node& parent, AppShell& appShell);

private:
    void addControls();
    void setWord();
    void addSlots(int count);
    void writeLetter();
    void acceptWord();
    void reject(std::string look, std::string message);
    void showEntry();
    void countDown();
    void showNext();
    void showScore();

    AnagramSlot& activeSlot() const { return *slots.at(found.size()); }

    const Table sets;
    std::size_t curr = 0;
    /// The round's set in capitals, the shown word first.
    std::vector<std::string> words;
    std::vector<std::string> found;

    Card& header;
    Pill& tfScore;
    Pill& counter;
    Node& roundLayer;
    Button& btnNext;
    Button& mcAlready;
    Ref<Node> round;
    Ref<AnagramKeys> keyB;
    std::vector<AnagramSlot*> slots;
};

} // namespace quorbix
