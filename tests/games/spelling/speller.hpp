// What a test needs to play the spelling games as one who knows every word.
#pragma once

#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {

/// Whether a word in capitals is one of the table's right spellings.
bool isSpeltRight(const std::string& form);

/// Taps the first of the nodes that is not dimmed and whose text is spelt right, or misspelt.
void tapForm(Player& player, const std::vector<NodeView>& forms, bool speltRight);

/// Judges the word on show, truly or falsely, with the buttons of these names.
void judgeWord(Player& player, std::string_view word, std::string_view yes, std::string_view no, bool truly);

int heartsShown(const Player& player);

/// Starts the game's hardest built-in challenge, repeats `move` while the game lasts, and tells if it was won.
bool winsTopChallenge(Game game, const std::function<void(Player&)>& move, std::uint32_t seed = 1);

} // namespace quorbix
