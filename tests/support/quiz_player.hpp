// For tests that answer multiple-choice questions by looking them up, as a well-read player would.
#pragma once

#include "support/player.hpp"

namespace quorbix {

/// The shown options "o1" to "o4" that have not been tried.
std::vector<NodeView> openOptions(const Player& player);

/// The right answer to the question on screen, in capitals, from a table whose rows are question, right, wrong...
std::string lookUpAnswer(const Player& player, std::string_view table);

/// Taps the option with this text, or an untried one with another text.
void chooseRight(Player& player, std::string_view answer);
void chooseWrong(Player& player, std::string_view answer);

/// Whether the words stand whole in the text, in capitals or not: "of" in "OUT OF THE", not in "OFTEN".
bool showsWords(std::string_view text, std::string_view words);

/// Puts each text in turn into the game's label of that name, and lists those that come out below this size.
std::vector<std::string> textsDrawnBelow(double size, Player& player, std::string_view label,
                                         const std::vector<std::string>& texts);

} // namespace quorbix
