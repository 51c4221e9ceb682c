// For tests that lay words on a letter rack.
#pragma once

#include "support/player.hpp"

namespace quorbix {

/// The familiar words, in capitals, that can be made of these letters with none used twice.
std::vector<std::string> wordsFrom(std::string_view letters, int shortest, int longest);

/// The letters of the rack's tiles, wherever they are.
std::string rackLetters(const Player& player);
/// The word on the slots, read from left to right.
std::string laidWord(const Player& player);
/// Taps a tile at home for each letter, and waits for its flight.
void layWord(Player& player, std::string_view word);
/// Sits out the intro of WORD MASTER, plays one word, and tells the score.
Score scoreAWord(Player& player);

} // namespace quorbix
