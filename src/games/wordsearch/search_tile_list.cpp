/*
 * Lists words as rows of coloured letter tiles that may appear one after another. The constructor
 * first has arrange() fix the list's box, its scale and a slot for each word, then addEntry()
 * builds the rows in those slots. The entries keep pointers to the letter labels, through which
 * markFound() later completes and fades a row.
 */
#include "games/wordsearch/search_tile_list.hpp"

#include "games/wordsearch/search_style.hpp"
#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

SearchTileList::SearchTileList(Node& parent, const std::vector<std::string>& words, Rules listRules,
                               const Action& onAppear)
    : Node{parent, "list", listRules.area}, rules{listRules} {
    const std::vector<Rect> boxes = arrange(words);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A slot can be wider than its word, so the row is centred in it at its own width. With
        // tiles 18 wide and a least width of 90, a word of 3 letters takes 54 and leaves 18 at
        // each side.
        Node& row = addEntry(words[i], boxes[i].centred({widthOf(words[i]), rules.tile.height}));
        const Millis delay = rules.firstDelay + rules.nextDelay * static_cast<int>(i);
        // Such a row is visible from the start, without the pop and without a call to onAppear.
        if (delay == 0ms) continue;
        row.hide();
        // The action is captured by copy, since the parameter is only a reference and the delay
        // outlasts the constructor.
        after(delay, [&row, onAppear] {
            row.show();
            popIn(row);
            if (onAppear) onAppear();
        });
    }
}

double SearchTileList::widthOf(const std::string& word) const {
    return static_cast<double>(characters(word).size()) * rules.tile.width;
}

std::vector<Rect> SearchTileList::arrange(const std::vector<std::string>& words) {
    constexpr double entryGap = 6;
    std::vector<double> widths;
    widths.reserve(words.size());
    for (const std::string& word : words) widths.push_back(std::max(widthOf(word), rules.leastEntryWidth));

    std::vector<Rect> boxes;
    for (const double scale : {1.0, 0.9, 0.8}) {
        // Dividing by the scale makes up for the shrinking: an area 360 wide gives a box of 400 at
        // 0.9, which again covers 360.
        setBox(rules.area.centred({rules.area.width / scale, rules.area.height / scale}));
        setScale(scale);
        boxes = flow(widths, rules.tile.height, bounds(), entryGap * rules.tileGap);
        // Rows that start above the top edge do not fit, so the next smaller scale is tried. There
        // is none below 0.8, and its slots are used as they come.
        if (boxes.empty() || boxes.front().y >= 0) break;
    }
    return boxes;
}

Node& SearchTileList::addEntry(const std::string& word, Rect box) {
    // The number of entries so far picks the tint, so this must be read before the new entry is
    // stored.
    const CardStyle style = CardStyle::flat(searchTint(entries.size()), rules.tile.width / 5);
    const TextStyle textStyle{std::round(rules.tile.width * 0.78)};
    const std::vector<std::string> letters = characters(word);

    Entry entry{word, &add(numbered("word", entries.size()), box), {}};
    for (const Rect place : rowOf(static_cast<int>(letters.size()), entry.row->bounds(), rules.tileGap)) {
        const std::size_t index = entry.letters.size();
        const bool isShown = index == 0 || !rules.showsInitialsOnly;
        auto& tile = entry.row->add<Card>("bc", place, style);
        // A label is made even for a letter that is held back, so labels and letters keep the same
        // index.
        entry.letters.push_back(&tile.add<Label>("tf_letter", tile.bounds(), isShown ? letters[index] : "", textStyle));
    }
    return *entries.emplace_back(std::move(entry)).row;
}

// The word must be in the list. Setting the letters again changes nothing where they already show.
void SearchTileList::markFound(const std::string& word) {
    const Entry& entry = *std::ranges::find(entries, word, &Entry::word);
    const std::vector<std::string> letters = characters(word);
    for (std::size_t i = 0; i < letters.size(); ++i) entry.letters[i]->setText(letters[i]);
    entry.row->setAlpha(rules.foundAlpha);
}

} // namespace quorbix
