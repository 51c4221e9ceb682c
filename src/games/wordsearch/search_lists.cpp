/*
 * Lists the words of a board as rows of letter tiles or as plain text, and marks the found ones.
 * The tile list first settles its own box and scale, then builds a row for each word and may
 * reveal the rows one by one; a found row stays in its entries. The text list keeps only open
 * entries, so a struck text can no longer be pointed at.
 */
#include "games/wordsearch/search_lists.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

Color searchTint(std::size_t index) {
    constexpr std::array tints{theme::blueTile, theme::yellowTile, theme::greenTile, theme::pinkTile, Color{0xD5C2FF}};
    return tints.at(index % tints.size());
}

SearchTileList::SearchTileList(Node& parent, const std::vector<std::string>& words, Rules listRules,
                               const Action& onAppear)
    : Node{parent, "list", listRules.area}, rules{listRules} {
    const std::vector<Rect> boxes = arrange(words);
    for (std::size_t i = 0; i < words.size(); ++i) {
        Node& row = addEntry(words[i], boxes[i]);
        // With the default delays the first row shows at once and the third after 200 ms. A row
        // without delay does not call onAppear.
        const Millis delay = rules.firstDelay + rules.nextDelay * static_cast<int>(i);
        if (delay == 0ms) continue;
        row.hide();
        // The action is copied, because the constructor's reference may be gone when the delay
        // ends.
        after(delay, [&row, onAppear] {
            row.show();
            popIn(row);
            if (onAppear) onAppear();
        });
    }
}

std::vector<Rect> SearchTileList::arrange(const std::vector<std::string>& words) {
    constexpr double entryGap = 6;
    std::vector<double> widths;
    for (const std::string& word : words) {
        widths.push_back(static_cast<double>(characters(word).size()) * rules.tile.width);
    }

    std::vector<Rect> boxes;
    for (const double scale : {1.0, 0.9, 0.8}) {
        // Box and scale cancel out: at 0.8 the box is 1.25 times as wide and high, so the list
        // covers the same area while more tiles fit in a line.
        setBox(rules.area.centred({rules.area.width / scale, rules.area.height / scale}));
        setScale(scale);
        boxes = flow(widths, rules.tile.height, bounds(), entryGap * rules.tileGap);
        // A first row above the top edge is the sign that the rows do not fit. After 0.8 the last
        // arrangement is kept in either case.
        if (boxes.empty() || boxes.front().y >= 0) break;
    }
    return boxes;
}

Node& SearchTileList::addEntry(const std::string& word, Rect box) {
    const CardStyle style = CardStyle::flat(searchTint(entries.size()), rules.tile.width / 5);
    const TextStyle textStyle{std::round(rules.tile.width * 0.78)};
    const std::vector<std::string> letters = characters(word);

    Entry entry{word, &add(numbered("word", entries.size()), box), {}};
    for (const Rect place : rowOf(static_cast<int>(letters.size()), entry.row->bounds(), rules.tileGap)) {
        const std::size_t index = entry.letters.size();
        const bool isShown = index == 0 || !rules.showsInitialsOnly;
        auto& tile = entry.row->add<Card>("bc", place, style);
        // Hidden letters get an empty label too, so that markFound() can fill them in by index.
        entry.letters.push_back(&tile.add<Label>("tf_letter", tile.bounds(), isShown ? letters[index] : "", textStyle));
    }
    return *entries.emplace_back(std::move(entry)).row;
}

// The word must be one of those given to the constructor. If it was listed twice, the first entry
// is marked each time.
void SearchTileList::markFound(const std::string& word) {
    const Entry& entry = *std::ranges::find(entries, word, &Entry::word);
    const std::vector<std::string> letters = characters(word);
    for (std::size_t i = 0; i < letters.size(); ++i) entry.letters[i]->setText(letters[i]);
    entry.row->setAlpha(rules.foundAlpha);
}

SearchTextList::SearchTextList(Node& parent, const std::vector<std::string>& texts, Rect area, int lines,
                               TextStyle style, Color markerColor)
    : Node{parent, "list", area}, h{add<Card>("h", Rect{}, CardStyle::flat(markerColor, theme::pillCorner))} {
    h.hide();
    const GridLayout layout{bounds(), 4, lines};
    for (int index = 0; const std::string& text : texts) {
        openEntries.push_back(&add<Label>(numbered("word", index), layout.box(index).inset(3, 0), text, style));
        ++index;
    }
}

std::vector<Label*>::iterator SearchTextList::findOpen(const std::string& text) {
    return std::ranges::find(openEntries, text, &Label::text);
}

void SearchTextList::point(const std::string& text) {
    const auto entry = findOpen(text);
    h.setVisible(entry != openEntries.end());
    // The label was set in by 3 at each side, and the -3 gives the marker that width back.
    if (h.isVisible()) h.setBox((*entry)->box().inset(-3, 1));
}

// The text must belong to an open entry. The label itself stays under the stroke; only its place
// among the open entries goes, and that comes last because the stroke is measured from it.
void SearchTextList::strikeOut(const std::string& text, std::string markName) {
    const auto entry = findOpen(text);
    const Rect stroke = (*entry)->box().centred({(*entry)->textBox().width + 12, 4});
    popIn(add<Card>(std::move(markName), stroke, CardStyle::flat(Color{0xFF6600}, theme::pillCorner)));
    openEntries.erase(entry);
    h.hide();
}

} // namespace quorbix
