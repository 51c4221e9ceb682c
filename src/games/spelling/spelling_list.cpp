/*
 * Reads the word table into rows in capitals and tosses which form of a row is shown.
 */
#include "games/spelling/spelling_list.hpp"

#include "ui/text.hpp"

namespace quorbix {

ShownForm SpellingRow::tossForm(Random& random) const {
    const bool isRight = random.chance(0.5);
    return {form(isRight), isRight};
}

ShownForm SpellingRow::tossAnyForm(Random& random) const {
    const bool isRight = random.chance(0.5);
    return {isRight ? right : random.pick(wrong), isRight};
}

SpellingList readSpellings(const Library& library) {
    SpellingList rows;
    for (Row& cells : library.table("spelling/words")) {
        for (std::string& cell : cells) cell = toUpper(cell);
        // The first cell is the right spelling. At least one more must follow, since form(false)
        // reads the first misspelling.
        rows.push_back({cells.front(), {cells.begin() + 1, cells.end()}});
    }
    return rows;
}

} // namespace quorbix
