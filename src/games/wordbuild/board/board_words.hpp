// The letters of a letter board, which of them may follow which, and the search for the words that they spell.
#pragma once

#include "content/dictionary.hpp"
#include "games/common/tile_grid.hpp"

#include <functional>

namespace quorbix {

/// Where a word may go on from a letter. Lines are of any length, and pass over tiles and gaps alike.
enum class LetterReach { Neighbour, Straight, Diagonal, Knight, Anywhere };

/// The reaches that a tile can bear as a mark.
inline constexpr std::array letterMarks{LetterReach::Neighbour, LetterReach::Straight, LetterReach::Diagonal,
                                        LetterReach::Knight};

struct BoardLetter {
    char letter = 'A';
    LetterReach reach = LetterReach::Neighbour;
    bool isDouble = false;
    int id = 0; ///< stays with the tile while it moves
};

using BoardLetters = TileGrid<BoardLetter>;
using BoardPath = std::vector<Cell>;

inline constexpr int boardColumns = 7;
/// Where letters may be taken from anywhere, a word is no longer than this.
inline constexpr std::size_t longestFreeWord = 10;

constexpr int indexAlongRows(Cell cell) { return cell.row * boardColumns + cell.col; }

bool reaches(LetterReach reach, Cell from, Cell to);

std::string wordAlong(const BoardLetters& letters, const BoardPath& path);
int doublesAlong(const BoardLetters& letters, const BoardPath& path);
/// The letter points times the length less two, doubled for each double tile.
int valueAlong(const BoardLetters& letters, const BoardPath& path);

/// One path each for up to `limit` familiar words that `isWanted` accepts.
std::vector<BoardPath> findBoardWords(const BoardLetters& letters, const Dictionary& dictionary, std::size_t limit,
                                      const std::function<bool(const std::string&)>& isWanted);

} // namespace quorbix
