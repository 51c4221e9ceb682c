// The titles under which the favourites and the news show games: unlike the catalogue's, they tell modes apart.
#pragma once

#include <cstdint>
#include <string>

namespace quorbix {

/// "WORD SEARCH" for a number that is no game.
std::string serviceTitle(std::int64_t gameMode);

} // namespace quorbix
