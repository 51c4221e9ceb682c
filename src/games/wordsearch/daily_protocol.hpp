// The reply of the service that publishes the daily word searches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

struct DailyPuzzle {
    std::string id;       ///< fit to be part of a store key
    std::string category; ///< cut to the length that a row shows
    std::string datum;
    std::string mapcode; ///< the words in capitals, joined by commas

    std::vector<std::string> words() const;
    std::string bestKey() const { return "level" + id; }
    std::string recordKey() const { return "c" + id; }
};

struct DailyPage {
    std::vector<DailyPuzzle> puzzles;
    int total = 0; ///< of all the service's puzzles
};

/// Where the game's store keeps the chosen background.
inline constexpr std::string_view dailyBackgroundKey = "chosenBc";

/// Takes any bytes. A puzzle whose id cannot be used is left out.
DailyPage parseDailyPage(std::string_view reply);

} // namespace quorbix
