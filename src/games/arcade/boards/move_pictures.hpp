// The how-to pictures of the tile boards, made of the games' own pieces.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addBoardMovePictures(GameList& list);

} // namespace quorbix
