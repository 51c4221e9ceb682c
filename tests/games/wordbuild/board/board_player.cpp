/*
 * Acts as someone playing the letter board: it reads the tiles on the screen into a BoardLetters
 * grid, searches that for dictionary words, and turns a path of cells back into screen points to
 * tap or drag. The row count set at construction shapes both the reading and the pointing. play
 * also records its word, so that findWord passes over it from then on.
 */
#include "board_player.hpp"

#include "content/library.hpp"
#include "games/common/letters.hpp"

namespace quorbix {

namespace {

bool hasMarks(Game game) { return game >= Game::VidoRirez1 && game <= Game::VidoRirez3; }

// The comparisons lean on the order of the Game enumerators, so a game added among them gets its
// row count from its place.
int rowsOf(Game game) { return game == Game::Vuzezuz ? 10 : hasMarks(game) ? 7 : game >= Game::ZuZaduvuve1 ? 11 : 8; }

BoardPath firstWord(const BoardLetters& letters, const std::function<bool(const std::string&)>& isWanted) {
    const std::vector<BoardPath> found = findBoardWords(letters, testLibrary().dictionary(), 1, isWanted);
    return found.empty() ? BoardPath{} : found.front();
}

} // namespace

BoardPlayer::BoardPlayer(Game chosen, const Options& options)
    : Player{chosen, options}, game{chosen}, rows{rowsOf(chosen)} {}

BoardLetters BoardPlayer::letters() const {
    BoardLetters grid{boardColumns, rows};
    for (const NodeView& tile : nodesStarting("tiles/tile")) {
        BoardLetter letter{.letter = tile.text.at(0), .isDouble = tile.look == "double"};
        if (tile.look == "straight") letter.reach = LetterReach::Straight;
        if (tile.look == "diagonal") letter.reach = LetterReach::Diagonal;
        if (tile.look == "knight") letter.reach = LetterReach::Knight;
        if (game == Game::VavarEzazavidod) letter.reach = LetterReach::Anywhere;
        // The number in the name counts the cells row by row: with seven columns, tile9 is column
        // 2, row 1.
        const int index = std::stoi(tile.name.substr(4));
        grid.put({index % boardColumns, index / boardColumns}, letter);
    }
    return grid;
}

std::string BoardPlayer::picture() const {
    const BoardLetters grid = letters();
    std::string text;
    for (const Cell cell : grid.cells()) {
        const BoardLetter* tile = grid.at(cell);
        text += tile != nullptr ? tile->letter : '.';
        if (tile != nullptr && tile->isDouble) text += '2';
    }
    return text;
}

BoardPath BoardPlayer::findWord(std::size_t least, std::size_t most) const {
    return firstWord(letters(), [&](const std::string& word) {
        return word.size() >= least && word.size() <= most && std::ranges::count(played, word) == 0;
    });
}

BoardPath BoardPlayer::findLongWord() const {
    const BoardPath path = findWord(5);
    return path.empty() ? firstWord(letters(), [](const std::string&) { return true; }) : path;
}

std::vector<Point> BoardPlayer::pointsAlong(const BoardPath& path) const {
    const GridLayout grid{node("tiles").box, boardColumns, rows};
    std::vector<Point> points;
    for (const Cell cell : path) points.push_back(grid.box(cell).centre());
    return points;
}

void BoardPlayer::tapAlong(const BoardPath& path) {
    for (const Point point : pointsAlong(path)) tap(point);
}

int BoardPlayer::play(const BoardPath& path) {
    // Read before the move, since the doubles are looked up afterwards, when these tiles may be
    // gone.
    const BoardLetters grid = letters();
    played.push_back(wordAlong(grid, path));
    if (hasMarks(game) || game == Game::VavarEzazavidod) {
        tapAlong(path);
        // The second tap on the last tile hands the word in, so the path must hold at least one
        // cell.
        tapAlong({path.back()});
    } else {
        drag(pointsAlong(path));
    }
    // CATS with 17 points gives 17 x 2 = 34, and 68 if one of its tiles is doubled.
    int value = sumOfPoints(played.back()) * (static_cast<int>(path.size()) - 2);
    for (const Cell cell : path) value *= grid.at(cell)->isDouble ? 2 : 1;
    return value;
}

} // namespace quorbix
