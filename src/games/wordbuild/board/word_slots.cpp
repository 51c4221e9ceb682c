#include "games/wordbuild/board/word_slots.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr double wordGap = 16;
constexpr double largestSlot = 48;
constexpr double smallestSlot = 24;

/// The words in lines, with slots as large as the area allows.
std::vector<Rect> placeWords(const std::vector<std::string>& words, Rect area) {
    std::vector<Rect> rows;
    for (double side = largestSlot; side >= smallestSlot; --side) {
        std::vector<double> widths;
        for (const std::string& word : words) widths.push_back(side * static_cast<double>(word.size()));
        rows = flow(widths, side, area, wordGap);
        if (rows.back().bottom() <= area.bottom() && std::ranges::max(widths) <= area.width) break;
    }
    return rows;
}

Rect slotBox(const Node& row, std::size_t index) {
    const double side = row.box().height;
    return {side * static_cast<double>(index), 0, side, side};
}

} // namespace

WordSlots::WordSlots(Node& parent, Rect box, const std::vector<std::string>& words) : Node{parent, "slots", box} {
    const std::vector<Rect> places = placeWords(words, bounds());
    for (const std::string& word : words) {
        Node& row = add(numbered("word", entries.size() + 1), places[entries.size()]);
        row.setLook("open");
        for (std::size_t i = 0; i < word.size(); ++i) addSocket(row, slotBox(row, i), Color{0x000000, 0.3});
        popIn(row);
        entries.push_back({word, &row});
    }
}

bool WordSlots::holds(const std::string& word) const { return std::ranges::count(entries, word, &Entry::word) > 0; }

bool WordSlots::isComplete() const { return std::ranges::all_of(entries, &Entry::isFound); }

Tile& WordSlots::addLetter(const Entry& entry, std::size_t index, Color color) {
    return entry.row->add<Tile>("letter", slotBox(*entry.row, index), std::string{entry.word[index]}, color);
}

void WordSlots::fill(const std::string& word, Point from) {
    Entry& entry = *std::ranges::find(entries, word, &Entry::word);
    entry.isFound = true;
    entry.row->setLook("found");
    entry.row->raise();
    for (const auto& child : entry.row->children()) {
        if (child->name() == "letter") child->remove();
    }
    Millis flight = 200ms;
    for (std::size_t i = 0; i < word.size(); ++i, flight += frameTime) {
        Tile& tile = addLetter(entry, i, theme::tile);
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
    if (entry == entries.end()) return false;
    popIn(addLetter(*entry, entry->opened++, theme::blueTile));
    return true;
}

void WordSlots::showMissing() {
    for (Entry& entry : entries) {
        if (entry.isFound) continue;
        entry.row->setLook("missed");
        while (entry.opened < entry.word.size()) popIn(addLetter(entry, entry.opened++, theme::pinkTile));
    }
}

} // namespace quorbix
