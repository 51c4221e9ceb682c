// The how-to pictures of the three games that are played on number tiles, made of those tiles.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addNumberTilePictures(GameList& list);

} // namespace quorbix
