// Reads the letter board off the screen, finds words on it and plays them.
#pragma once

#include "games/wordbuild/board/board_words.hpp"
#include "support/player.hpp"

namespace quorbix {

/// Long enough for any of the games to have started.
inline constexpr Millis boardIntroTime = 1850ms;

class BoardPlayer : public Player {
public:
    explicit BoardPlayer(Game chosen, const Options& options = {});

    /// As they are shown while no word is in the making.
    BoardLetters letters() const;
    /// The tiles' letters and looks, for telling whether two boards are the same.
    std::string picture() const;
    /// A familiar word of such a length that this player has not played; empty if there is none.
    BoardPath findWord(std::size_t least = 3, std::size_t most = 99) const;
    /// Of 5 letters or more if there is one; else any, also one played before.
    BoardPath findLongWord() const;

    std::vector<Point> pointsAlong(const BoardPath& path) const;
    void tapAlong(const BoardPath& path);
    /// By drag where the game allows it, or else by taps. Returns the word's value by the board's plain formula.
    int play(const BoardPath& path);

private:
    Game game;
    int rows;
    std::vector<std::string> played;
};

} // namespace quorbix
