// What the shell knows of each game, and where the player finds it.
#pragma once

#include "platform/color.hpp"
#include "shell/game.hpp"

#include <optional>
#include <span>
#include <string_view>

namespace quorbix {

enum class Family { WordSearch, WordBuilding, Spelling, Quiz, Grammar, Guessing, WordPuzzles, Numbers, Arcade };

Fill fillOf(Family family);

namespace trait {
enum Trait : unsigned {
    relax = 1U << 0,       ///< its how-to screen has the relax switch
    dashInRelax = 1U << 1, ///< a relaxed round ends with "-" for a score
    soloOnly = 1U << 2,    ///< no pass-and-play
    languages = 1U << 3,   ///< it is played in the chosen language
    colorBlind = 1U << 4,  ///< its how-to screen has the colour-blind switch
    cumulative = 1U << 5,  ///< the best so far is added to a round's points
    noEndSound = 1U << 6,
    noMute = 1U << 7,      ///< the mute button is absent unless the game asks for it
    watched = 1U << 8,     ///< a challenge watches its score from the start
    watchedLate = 1U << 9, ///< the same, once its intro is over
};
} // namespace trait

struct GameEntry {
    Game game;
    std::string_view title;
    std::string_view picture; ///< an emoji
    Family family;
    unsigned traits = 0;

    constexpr bool has(trait::Trait wanted) const { return (traits & wanted) != 0; }
};

/// A button of the menu, and the how-to screen behind it: one game, or a group of modes.
struct MenuEntry {
    /// The number that the entry goes by. Those of ANTONYMS and THE HEARTS are none of their own modes'.
    Game game;
    std::string_view title;
    std::span<const GameEntry> modes;
    std::string_view groupText; ///< stands where a single game shows its best score
    bool showsHistory = false;  ///< a history button beside each mode

    bool isGroup() const { return modes.size() > 1; }
    const GameEntry& firstMode() const { return modes.front(); }
};

/// All games, by number.
std::span<const GameEntry> catalogue();
const GameEntry& entryOf(Game game);
std::optional<Game> gameByNumber(std::int64_t number);
/// "WORD SEARCH" for a number that is no game.
std::string_view getName(std::int64_t number);

/// In the menu's order.
std::span<const MenuEntry> menuEntries();
/// The entry that goes by this number, or else the group that the game is a mode of.
const MenuEntry& menuEntryOf(Game game);

} // namespace quorbix
