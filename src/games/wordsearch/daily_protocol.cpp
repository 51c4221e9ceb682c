/*
 * Turns the service's reply into a page of puzzles, with counts, ids and dates held to limits.
 * parseDailyPage reads the numbered fields of each puzzle, and DailyPuzzle::words later splits the
 * mapcode it stored.
 */
#include "games/wordsearch/daily_protocol.hpp"

#include "games/wordsearch/search_themes.hpp"
#include "platform/form.hpp"
#include "services/panel_parts.hpp"
#include "ui/text.hpp"

#include <charconv>

namespace quorbix {

namespace {

// A reply may be as long as the server likes; what is laid out and what names a key may not.
constexpr int mostPuzzles = 100;
constexpr int largestTotal = 1'000'000;
constexpr std::size_t longestId = 64;
constexpr std::size_t longestDate = 40;

int countIn(const std::string& text, int most) {
    int count = 0;
    // Text that starts with no number, or with one too large for an int, leaves 0. With a limit of
    // 100, 250 becomes 100 and -5 becomes 0.
    std::from_chars(text.data(), text.data() + text.size(), count);
    return std::clamp(count, 0, most);
}

bool hasUsableId(const DailyPuzzle& puzzle) {
    // An id of hosenBc would give the record key chosenBc and collide with the chosen background.
    return !puzzle.id.empty() && puzzle.id.size() <= longestId && puzzle.recordKey() != dailyBackgroundKey;
}

} // namespace

std::vector<std::string> DailyPuzzle::words() const {
    std::vector<std::string> items = split(mapcode, ",");
    // Doubled or trailing commas leave empty items, which are no words.
    std::erase_if(items, [](const std::string& item) { return item.empty() || item.find('*') != std::string::npos; });
    return items;
}

DailyPage parseDailyPage(std::string_view reply) {
    FormFields fields = decodeForm(reply);
    DailyPage page{.total = countIn(fields["total"], largestTotal)};
    const int cant = countIn(fields["cant"], mostPuzzles);
    for (int i = 0; i < cant; ++i) {
        DailyPuzzle puzzle{.id = fields[numbered("id", i)],
                           .category = cutTitle(fields[numbered("category", i)], ".."),
                           .datum = firstCharacters(fields[numbered("datum", i)], longestDate),
                           .mapcode = toUpper(fields[numbered("mapcode", i)])};
        if (hasUsableId(puzzle)) page.puzzles.push_back(std::move(puzzle));
    }
    return page;
}

} // namespace quorbix
