// For tests of the games in which a hidden text is uncovered key by key.
#pragma once

#include "support/player.hpp"

namespace quorbix {

/// The character of each tile, hidden or not, in reading order.
std::string tileLetters(const Player& player);
/// A text as `tileLetters` would tell it.
std::string asTiles(std::string_view text);

/// The capitals that are on the board, and those that are not, each once.
std::string lettersPresent(const Player& player);
std::string lettersAbsent(const Player& player);

/// Taps the key of each capital on whichever keyboard is shown.
void pressKeys(Player& player, std::string_view capitals);
void solveBoard(Player& player);

} // namespace quorbix
