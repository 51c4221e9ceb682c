// For tests that tap words together from the tiles on the screen.
#pragma once

#include "games/common/letters.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {

using TileViews = std::vector<NodeView>;
using WordFilter = std::function<bool(const TileViews&)>;

/// The nodes whose names start so, that show a letter and that a tap would reach.
TileViews openTiles(const Player& player, std::string_view prefix);
std::string lettersOf(const TileViews& tiles);
/// The tiles that have the first one's colour, itself included.
int comboOf(const TileViews& tiles);
int pointsOf(const TileViews& tiles);

/// Tiles that spell a word of the dictionary, the longest that can be had, or none. Earlier tiles are preferred.
TileViews findWord(const TileViews& tiles, int shortest, int longest, const WordFilter& isWanted = {});
/// The first free tile for each letter.
TileViews spell(TileViews tiles, std::string_view word);
void tapAll(Player& player, const TileViews& tiles);

} // namespace quorbix
