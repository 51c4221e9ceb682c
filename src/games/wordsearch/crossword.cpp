/*
 * Builds crossword layouts by trial and keeps the one with the most words. layCrossword goes
 * through aims and makes a Weaver for each try; its constructor does the whole weaving, laying a
 * first word and then whatever bestSpot finds, until nothing fits or twelve words lie. Spots come
 * from the letters already laid, and crossingsAt turns down those that break the rules. The winner
 * is moved to the corner at the end.
 */
#include "games/wordsearch/crossword.hpp"

#include "ui/text.hpp"

#include <limits>

namespace quorbix {

namespace {

constexpr std::size_t mostWords = 12;

struct Aim {
    int side;
    // Tries stop once the best layout has this many words.
    std::size_t words;
    int tries;
    bool savesRoom; ///< by taking short words first
};

/// Themes of long words need more room, and may have to do with fewer of them.
constexpr auto aims = std::to_array<Aim>({{10, 10, 3, false}, {11, 10, 2, false}, {11, 8, 200, true}});

constexpr Cell across{1, 0};
constexpr Cell down{0, 1};

/// A word with a number for each letter, since those are compared far faster than texts.
struct Spelling {
    explicit Spelling(const std::string& word) : text{word} {
        for (const std::string& letter : characters(word)) {
            char32_t& bytes = letters.emplace_back();
            // A UTF-8 letter takes at most four bytes, which fit the 32 bits: É, as C3 89, becomes
            // 0xC389.
            for (const char byte : letter) bytes = bytes << 8U | static_cast<unsigned char>(byte);
        }
    }

    int length() const { return static_cast<int>(letters.size()); }

    std::string text;
    std::vector<char32_t> letters;
};

Cell stepped(Cell from, Cell step, int count) { return from + Cell{step.col * count, step.row * count}; }

struct Spot {
    // An index into left, good only until lay next erases a word.
    std::size_t word;
    Cell start;
    Cell step;
};

/// One try: it starts from a long word, and always adds the word that crosses the most others.
class Weaver {
public:
    Weaver(const std::vector<Spelling>& words, Aim aim, Random& random)
        : grid{aim.side, aim.side}, savesRoom{aim.savesRoom} {
        for (const Spelling& word : words) left.push_back(&word);
        random.shuffle(left);
        // Takes the longest of three random words rather than of all, so that tries differ. At
        // least three words are needed.
        const auto longest = std::ranges::max_element(left.begin(), left.begin() + 3, {}, &Spelling::length);
        const int room = aim.side - (*longest)->length();
        // On a side of 10, a word of 7 starts within columns 0 to 3 and rows 2 to 7, which leaves
        // room to cross it from above and below.
        const Cell start{random.between(0, room), random.between(2, aim.side - 3)};
        std::optional spot = Spot{static_cast<std::size_t>(longest - left.begin()), start, across};
        for (; spot && laid.size() < mostWords; spot = bestSpot(random)) lay(*spot);
    }

    std::vector<SearchWord> laid;

private:
    /// 0 where the word may not lie.
    int crossingsAt(Spot spot) const {
        const Spelling& word = *left[spot.word];
        const int length = word.length();
        const Cell sideways{spot.step.row, spot.step.col};
        const auto along = [&](int count) { return stepped(spot.start, spot.step, count); };
        if (!grid.contains(spot.start) || !grid.contains(along(length - 1))) return 0;
        // A letter right before or after would make the word read on into another.
        if (grid.at(along(-1)) || grid.at(along(length))) return 0;

        int crossings = 0;
        for (int i = 0; i < length; ++i) {
            const Cell cell = along(i);
            if (const char32_t* held = grid.at(cell)) {
                // Two letters in a row belong to a word that runs the same way.
                if (*held != word.letters[static_cast<std::size_t>(i)] || grid.at(along(i + 1))) return 0;
                ++crossings;
            } else if (grid.at(stepped(cell, sideways, 1)) || grid.at(stepped(cell, sideways, -1))) {
                return 0;
            }
        }
        return crossings;
    }

    /// Those of every word that has the cell's letter, square to the word that lies there.
    void addSpotsThrough(Cell cell, std::vector<Spot>& spots) const {
        const auto isFree = [&](Cell step) {
            return !grid.at(stepped(cell, step, 1)) && !grid.at(stepped(cell, step, -1));
        };
        // Inside a word that runs across, the left or right neighbour is taken, so the new word
        // goes down. Where two words already cross, neither way is free.
        const Cell step = isFree(across) ? across : down;
        if (!isFree(step)) return;

        const char32_t held = *grid.at(cell);
        for (std::size_t word = 0; word < left.size(); ++word) {
            for (int before = 0; const char32_t letter : left[word]->letters) {
                // Moves the start back so that this letter lands on the cell. BANANA gives three
                // spots for an A.
                if (letter == held) spots.push_back({word, stepped(cell, step, -before), step});
                ++before;
            }
        }
    }

    std::optional<Spot> bestSpot(Random& random) const {
        std::vector<Spot> spots;
        for (const SearchWord& word : laid) {
            for (const Cell cell : word.line.cells()) addSpotsThrough(cell, spots);
        }
        std::vector<Spot> best;
        int bestMerit = std::numeric_limits<int>::min();
        for (const Spot spot : spots) {
            const int crossings = crossingsAt(spot);
            // When saving room, one crossing by 5 letters scores 2 - 5 = -3 and beats two
            // crossings by 8 letters at 4 - 8 = -4. Otherwise it is 2 against 4.
            const int merit = 2 * crossings - (savesRoom ? left[spot.word]->length() : 0);
            if (crossings == 0 || merit < bestMerit) continue;
            // A better merit drops the spots collected so far; an equal one joins them, and chance
            // picks among the ties.
            if (std::exchange(bestMerit, merit) < merit) best.clear();
            best.push_back(spot);
        }
        return best.empty() ? std::nullopt : std::optional{random.pick(best)};
    }

    void lay(Spot spot) {
        const Spelling& word = *left[spot.word];
        for (int i = 0; const char32_t letter : word.letters) grid.put(stepped(spot.start, spot.step, i++), letter);
        laid.push_back({word.text, {spot.start, stepped(spot.start, spot.step, word.length() - 1)}});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(spot.word));
    }

    // Points into the caller's spellings, which must outlive the weaver.
    std::vector<const Spelling*> left;
    TileGrid<char32_t> grid;
    bool savesRoom;
};

void moveToCorner(std::vector<SearchWord>& words) {
    // Starts at or below any real shift, so that max finds the smallest start: columns 3 and 5
    // give -3.
    Cell shift{-aims.back().side, -aims.back().side};
    for (const SearchWord& word : words) {
        shift = {std::max(shift.col, -word.line.start.col), std::max(shift.row, -word.line.start.row)};
    }
    for (SearchWord& word : words) word.line = {word.line.start + shift, word.line.end + shift};
}

} // namespace

std::vector<SearchWord> layCrossword(const std::vector<std::string>& words, Random& random) {
    const std::vector<Spelling> spellings(words.begin(), words.end());
    std::vector<SearchWord> best;
    for (const Aim aim : aims) {
        // best is carried from aim to aim: 10 words end the search, and 9 after the first two aims
        // skip the third, which asks for 8.
        for (int tries = 0; tries < aim.tries && best.size() < aim.words; ++tries) {
            Weaver weaver{spellings, aim, random};
            if (weaver.laid.size() > best.size()) best = std::move(weaver.laid);
        }
    }
    moveToCorner(best);
    return best;
}

} // namespace quorbix
