/*
 * Lays the words of a round out as rows of sockets and adds letter tiles as words are found,
 * hinted at or missed. An entry's isFound flag and its count of opened letters steer the methods:
 * openLetter() shows letters from the left, fill() replaces them with flying tiles, and
 * showMissing() opens what remains. Tiles are placed by the height of their row, so the size
 * chosen in placeWords() carries through to them.
 */
#include "games/wordbuild/board/word_slots.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr double wordGap = 26;
constexpr double lineGap = 4;
constexpr int largestSlot = 48;
constexpr int smallestSlot = 24;

/// The words in lines, the longest last, with slots as large as the area allows.
std::vector<Rect> placeWords(const std::vector<std::string>& words, Rect area) {
    // Words need more room between them than lines do, so each is set with a margin at its sides.
    constexpr double margin = (wordGap - lineGap) / 2;
    std::vector<Rect> places;
    std::vector<double> widths(words.size());
    // Tries sides from 48 down to 24 and keeps the first that fits. If none does, the layout for
    // 24 is used as it is. There must be at least one word, since the last place is read.
    for (int side = largestSlot; side >= smallestSlot; --side) {
        std::ranges::transform(words, widths.begin(), [side](const std::string& word) {
            // The margin is 11, so a word of five letters at side 48 asks for 240 + 22 = 262.
            return side * static_cast<double>(word.size()) + 2 * margin;
        });
        // The area is widened by the margin so that the outer words can reach its edges. Once the
        // margins are taken off again, neighbours in a line are 11 + 4 + 11 = 26 apart.
        places = flow(widths, side, area.inset(-margin, 0), lineGap);
        for (Rect& place : places) place = place.inset(margin, 0);
        // Checking the last place is enough because the last word is on the lowest line and, being
        // the longest, is the widest.
        if (places.back().bottom() <= area.bottom() && places.back().width <= area.width) break;
    }
    return places;
}

Rect slotBox(const Node& row, std::size_t index) {
    const double side = row.box().height;
    return {side * static_cast<double>(index), 0, side, side};
}

} // namespace

WordSlots::WordSlots(Node& parent, Rect box, const std::vector<std::string>& words)
    : Card{parent, "slots", box, CardStyle::raised(theme::paper)} {
    const std::vector<Rect> places = placeWords(words, face().inset(8, 6));
    for (const std::string& word : words) {
        Node& row = add(numbered("word", entries.size() + 1), places[entries.size()]);
        row.setLook("open");
        for (std::size_t i = 0; i < word.size(); ++i) addSocket(row, slotBox(row, i), theme::paperLip);
        popIn(row);
        entries.push_back({word, &row});
    }
}

bool WordSlots::holds(const std::string& word) const { return std::ranges::count(entries, word, &Entry::word) > 0; }

// A word whose letters were all opened by hints still counts as missing until fill() marks it.
bool WordSlots::isComplete() const { return std::ranges::all_of(entries, &Entry::isFound); }

Tile& WordSlots::addLetter(const Entry& entry, std::size_t index, Color color) {
    return entry.row->add<Tile>("letter", slotBox(*entry.row, index), std::string{entry.word[index]}, color);
}

// The word must be one of the entries, as the search result is used unchecked; holds() tells
// beforehand.
void WordSlots::fill(const std::string& word, Point from) {
    Entry& entry = *std::ranges::find(entries, word, &Entry::word);
    entry.isFound = true;
    entry.row->setLook("found");
    entry.row->raise();
    // Hinted letters go before the new tiles come, because those bear the same name and would be
    // removed too.
    for (const auto& child : entry.row->children()) {
        if (child->name() == "letter") child->remove();
    }
    // Each letter flies one frame longer than the one before, so they land from left to right.
    Millis flight = 200ms;
    for (std::size_t i = 0; i < word.size(); ++i, flight += frameTime) {
        Tile& tile = addLetter(entry, i, theme::greenTile);
        // The resting place has to be read before the tile is moved to the start of its flight.
        const Point rest = tile.centre();
        tile.setCentre(entry.row->pointFrom(*parent(), from));
        tile.tween({.centre = rest}, flight);
    }
}

void WordSlots::pointOut(const std::string& word) {
    const auto entry = std::ranges::find(entries, word, &Entry::word);
    if (entry != entries.end()) shake(*entry->row);
}

bool WordSlots::openLetter() {
    const auto entry = std::ranges::find_if(
        entries, [](const Entry& each) { return !each.isFound && each.opened < each.word.size(); });
    // A word with its letters all opened is passed over even though it is not found, so hints move
    // on to the next.
    if (entry == entries.end()) return false;
    popIn(addLetter(*entry, entry->opened++, theme::blueTile));
    return true;
}

void WordSlots::showMissing() {
    for (Entry& entry : entries) {
        if (entry.isFound) continue;
        entry.row->setLook("missed");
        // Flat and outlined, so that a missed word differs from a found one by more than its colour.
        while (entry.opened < entry.word.size()) {
            Tile& letter = addLetter(entry, entry.opened++, theme::paper);
            CardStyle style = letter.cardStyle();
            style.lip = 0;
            style.outline = theme::wrong;
            letter.setCardStyle(style);
            letter.setTextColor(theme::wrong);
            popIn(letter);
        }
    }
}

} // namespace quorbix
