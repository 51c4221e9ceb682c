/*
 * Holds the rules of the letter board: which cell may follow which, what a path spells and scores,
 * and which words can be found. The search walks the board and the dictionary together, depth
 * first, and gives up a branch as soon as no familiar word can come of it. It yields one path for
 * each word, up to a limit.
 */
#include "games/wordbuild/board/board_words.hpp"

#include "games/common/letters.hpp"

#include <bitset>
#include <set>

namespace quorbix {

namespace {

class WordFinder {
public:
    WordFinder(const BoardLetters& letters, std::size_t most, const std::function<bool(const std::string&)>& wanted)
        : limit{most}, isWanted{wanted} {
        const std::vector<Cell> cells = letters.filledCells();
        // All spots are stored before pointers to them are taken below, since a growing vector may
        // move its elements.
        for (const Cell cell : cells) spots.push_back({cell, *letters.at(cell)});
        for (Spot& from : spots) {
            all.push_back(&from);
            for (Spot& to : spots) {
                if (reaches(from.tile.reach, from.cell, to.cell)) from.onward.push_back(&to);
            }
        }
    }

    std::vector<BoardPath> run(Dictionary::Cursor root) {
        // Any tile may start a word; after that, only the onward spots of the last tile are tried.
        tryEach(all, root);
        return found;
    }

private:
    struct Spot {
        Cell cell;
        BoardLetter tile;
        std::vector<Spot*> onward;
        bool isUsed = false;
    };

    void tryEach(const std::vector<Spot*>& choices, Dictionary::Cursor cursor) {
        std::bitset<26> tried;
        for (Spot* spot : choices) {
            // Tested before each choice, so that a full result ends the loops at every depth on
            // the way back.
            if (found.size() == limit) return;
            if (spot->isUsed) continue;
            if (spot->tile.reach == LetterReach::Anywhere) {
                // Where place does not matter, one tile of a letter stands for all.
                const auto letter = static_cast<std::size_t>(spot->tile.letter - 'A');
                // With tiles A, T and T, only the first unused T is tried after A. The set starts
                // afresh at each depth, so a second T can still follow the first. Letters must be
                // A to Z to index it.
                if (tried[letter] || word.size() == longestFreeWord) continue;
                tried.set(letter);
            }
            const auto next = cursor.next(spot->tile.letter);
            if (next && next->leadsToFamiliar()) visit(*spot, *next);
        }
    }

    void visit(Spot& spot, Dictionary::Cursor cursor) {
        spot.isUsed = true;
        path.push_back(spot.cell);
        word.push_back(spot.tile.letter);
        // The insert comes last, so only accepted words are recorded, and a second path to the
        // same word is turned down.
        if (word.size() >= shortestWord && cursor.isFamiliar() && isWanted(word) && seen.insert(word).second) {
            found.push_back(path);
        }
        // A word that is found may also begin a longer one, so the search goes on from it.
        tryEach(spot.onward, cursor);
        // Undoes the steps above in reverse, which frees the tile for other paths.
        word.pop_back();
        path.pop_back();
        spot.isUsed = false;
    }

    std::size_t limit;
    // Only a reference is kept, so the function must outlive the finder.
    const std::function<bool(const std::string&)>& isWanted;
    std::vector<Spot> spots;
    std::vector<Spot*> all;
    BoardPath path;
    std::string word;
    std::set<std::string> seen;
    std::vector<BoardPath> found;
};

} // namespace

bool reaches(LetterReach reach, Cell from, Cell to) {
    const int across = std::abs(to.col - from.col);
    const int down = std::abs(to.row - from.row);
    // A cell never reaches itself; without this test the neighbour, straight and diagonal rules
    // would let it.
    if (across + down == 0) return false;
    switch (reach) {
    case LetterReach::Neighbour: return across <= 1 && down <= 1;
    case LetterReach::Straight: return across == 0 || down == 0;
    case LetterReach::Diagonal: return across == down;
    // Only 1 by 2 or 2 by 1 gives a product of 2.
    case LetterReach::Knight: return across * down == 2;
    case LetterReach::Anywhere: break;
    }
    return true;
}

std::string wordAlong(const BoardLetters& letters, const BoardPath& path) {
    std::string word;
    // Each cell of the path must hold a letter, as the result of the lookup is used unchecked.
    for (const Cell cell : path) word += letters.at(cell)->letter;
    return word;
}

int doublesAlong(const BoardLetters& letters, const BoardPath& path) {
    return static_cast<int>(std::ranges::count_if(path, [&](Cell cell) { return letters.at(cell)->isDouble; }));
}

int valueAlong(const BoardLetters& letters, const BoardPath& path) {
    const int lengthFactor = std::max(static_cast<int>(path.size()) - 2, 0);
    // Each double tile doubles the whole word: five letters with 8 points and one double give 8 *
    // 3 * 2 = 48. One or two letters give 0.
    return (sumOfPoints(wordAlong(letters, path)) * lengthFactor) << doublesAlong(letters, path);
}

std::vector<BoardPath> findBoardWords(const BoardLetters& letters, const Dictionary& dictionary, std::size_t limit,
                                      const std::function<bool(const std::string&)>& isWanted) {
    return WordFinder{letters, limit, isWanted}.run(dictionary.root());
}

} // namespace quorbix
