// The how-to pictures of the letter-board games, made of the games' own tiles.
#pragma once

#include "shell/game_list.hpp"

namespace quorbix {

void addLetterBoardPictures(GameList& list);

} // namespace quorbix
