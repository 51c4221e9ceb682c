/*
 * Tests a puzzle in which listed words are placed into the crossing slots of a grid. Solver reads
 * the empty grid and the list from the screen, derives the slots and searches for a complete
 * filling; the tests then tap words and slots according to its answer. It has to be built before
 * any word is placed, since letters on the board count as given and listed words as still to be
 * placed.
 */
#include "search_player.hpp"
#include "ui/text.hpp"

#include <set>

namespace quorbix {
namespace {

using namespace testing;

using Slot = std::vector<Cell>;
using Letters = std::map<Cell, std::string>;

/// Works out from the screen in which slot each listed word can go.
class Solver {
public:
    explicit Solver(const Player& player) : cells{shownCells(player)}, words{listedWords(player)} {
        Letters given;
        for (const auto& [cell, tile] : cells) {
            // Letters shown from the start bind the search just like those of placed words.
            if (!tile.text.empty()) given[cell] = tile.text;
            for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) addSlot(cell, step);
        }
        EXPECT_TRUE(fill(given));
    }

    /// Where it can, on a cell that the word's slot shares with no other.
    void tapSlotOf(Player& player, std::size_t word) const {
        // Counts the slots that run through a cell: 1 on a plain cell, 2 on a crossing. The
        // minimum is tapped because a crossing would leave open which slot is meant.
        const auto crossings = [&](Cell cell) {
            return std::ranges::count_if(slots, [&](const Slot& slot) { return std::ranges::count(slot, cell) > 0; });
        };
        player.tap(cells.at(std::ranges::min(slots[chosen.at(word)], {}, crossings)));
    }

    void place(Player& player, std::size_t word) const {
        player.tap(numbered("word", word));
        tapSlotOf(player, word);
    }

    std::size_t wordCount() const { return words.size(); }

private:
    void addSlot(Cell start, Cell step) {
        // A slot starts only where no cell lies before it and one follows. So each run is added
        // once, and a cell standing alone in this direction makes no slot.
        if (cells.contains(start + Cell{-step.col, -step.row}) || !cells.contains(start + step)) return;
        slots.emplace_back();
        for (Cell at = start; cells.contains(at); at = at + step) slots.back().push_back(at);
    }

    // Searches with backtracking: chosen[i] is the slot of word i, so the size of chosen is also
    // the index of the next word. A dead end removes its last choice and tries the next slot.
    bool fill(const Letters& letters) {
        if (chosen.size() == words.size()) return true;
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // Works on a copy, so a failed try leaves the caller's letters as they were.
            Letters next = letters;
            const auto agrees = [&](Cell cell, const std::string& letter) {
                // An emplace never overwrites: a free cell takes the letter and agrees, while a
                // cell holding A keeps it and refuses B.
                return next.emplace(cell, letter).first->second == letter;
            };
            // Lengths must match too, as equal compares whole ranges. A used slot needs no mark,
            // because its letters are all set and a different word cannot agree with them.
            if (!std::ranges::equal(slots[slot], characters(words[chosen.size()]), agrees)) continue;
            chosen.push_back(slot);
            if (fill(next)) return true;
            chosen.pop_back();
        }
        return false;
    }

    std::map<Cell, NodeView> cells;
    std::vector<std::string> words;
    std::vector<Slot> slots;
    std::vector<std::size_t> chosen;
};

TEST(WordFill, FullGridWinsTenAWordAndTheBonusButNoBonusInRelax) {
    constexpr int russian = 21;
    for (const bool relax : {false, true}) {
        Player player{Game::WordFill, {.relax = relax, .stores = {{"language", {{"currentLang", russian}}}}}};
        const Solver solver{player};
        player.wait(20900ms);
        EXPECT_EQ(player.shows("tf_limit"), !relax);
        for (std::size_t word = 0; word < solver.wordCount(); ++word) solver.place(player, word);
        player.waitForState("over");
        EXPECT_EQ(player.score(), 10 * solver.wordCount() + (relax ? 0 : 180));
    }
}

TEST(WordFill, MisfitIsRefusedAndAPlacedWordCanBeTakenBack) {
    Player player{Game::WordFill};
    const Solver solver{player};
    const std::size_t longest = solver.wordCount() - 1;

    solver.tapSlotOf(player, longest);
    // The slot is tapped before the word here, the reverse of what place does.
    player.tap("word0");
    EXPECT_EQ(player.sounds().back(), Sound::wrong);
    // The refusal leaves the slot chosen, so this word goes in without another tap on the grid.
    player.tap(numbered("word", longest));
    EXPECT_EQ(player.text("tf_score"), "10");

    // A tap on the filled slot takes its word back, along with the 10 points.
    solver.tapSlotOf(player, longest);
    EXPECT_EQ(player.text("tf_score"), "0");
    solver.place(player, longest);
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "menu");
    EXPECT_EQ(player.storedNumber("quorbixes", "g8"), 0);
}

TEST(WordFill, TapsOnACrossingChooseEachOfItsSlotsAndThenNone) {
    Player player{Game::WordFill};
    const std::map<Cell, NodeView> cells = shownCells(player);
    const auto crossing = std::ranges::find_if(cells, [&](const auto& square) {
        const auto runs = [&](int col, int row) {
            return cells.contains(square.first + Cell{col, row}) || cells.contains(square.first + Cell{-col, -row});
        };
        // An empty square with neighbours both along its row and along its column belongs to two
        // slots.
        return square.second.text.empty() && runs(1, 0) && runs(0, 1);
    });
    ASSERT_NE(crossing, cells.end());

    std::vector<std::set<Cell>> choices(3);
    for (std::set<Cell>& chosen : choices) {
        player.tap(crossing->second);
        for (const auto& [cell, square] : shownCells(player)) {
            if (square.look == "chosen") chosen.insert(cell);
        }
    }
    // The first tap chooses one slot through the square, the second the other one, and the third
    // clears the choice.
    EXPECT_THAT(choices,
                ElementsAre(Contains(crossing->first), AllOf(Contains(crossing->first), Ne(choices[0])), IsEmpty()));
}

} // namespace
} // namespace quorbix
