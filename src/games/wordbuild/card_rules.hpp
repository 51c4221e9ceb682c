// The rules of WORDS & CARDS that need no table: which letters turn up, and which words are refused.
#pragma once

#include "content/library.hpp"
#include "stage/random.hpp"

namespace quorbix {

/// Letters for the cards that a word turns up, such that about two or three vowels lie open afterwards.
std::string revealedLetters(Random& random, std::string_view stillOpen, std::size_t count);

/// Offensive words and stems, which the game refuses whatever the dictionary says.
class CardBlockList {
public:
    explicit CardBlockList(const Library& library) : rows{library.table("words/card_block_list")} {}

    bool refuses(std::string_view word) const;

private:
    Table rows;
};

} // namespace quorbix
