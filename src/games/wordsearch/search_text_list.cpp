/*
 * Lays out texts four to a line, each on a plate, with one marker that moves between them. Only
 * entries still to be found are kept in openEntries: point() looks there and hides the marker for
 * others, and strikeOut() removes the entry for good.
 */
#include "games/wordsearch/search_text_list.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {
constexpr int entriesPerLine = 4;
constexpr double plateCorner = 10;
constexpr double strokeWidth = 2.5;
// Counted at each side: a text 60 wide gets a stroke of 74.
constexpr double strokeOverhang = 7;
} // namespace

// The plates share a node that is added before the marker and the labels, so plates made in the
// loop still come before both.
SearchTextList::SearchTextList(Node& parent, const std::vector<std::string>& texts, const Rules& listRules)
    : Node{parent, "list", listRules.area}, rules{listRules}, plates{add("plates")},
      h{add<Card>("h", Rect{}, CardStyle::flat(rules.marker, plateCorner))} {
    h.hide();
    const GridLayout layout{bounds(), entriesPerLine, rules.lines};
    for (int index = 0; const std::string& text : texts) {
        const Rect box = layout.box(index).inset(2);
        openEntries.push_back({text, &plates.add<Card>("plate", box, CardStyle::flat(rules.plate, plateCorner)),
                               &add<Label>(numbered("word", index), box.inset(1, 0), text, rules.text)});
        ++index;
    }
}

void SearchTextList::point(const std::string& text) {
    const auto entry = std::ranges::find(openEntries, text, &Entry::text);
    h.setVisible(entry != openEntries.end());
    if (h.isVisible()) h.setBox(entry->plate->box());
}

// The text must belong to an open entry, which is erased last because the stroke and the plate are
// reached through it.
void SearchTextList::strikeOut(const std::string& text, const Card& keptLine) {
    const auto entry = std::ranges::find(openEntries, text, &Entry::text);
    const Rect stroke = entry->label->box().centred({entry->label->textBox().width + 2 * strokeOverhang, strokeWidth});
    const Color color{keptLine.cardStyle().fill.top.rgb};
    popIn(add<Card>(std::string{rules.strokeName}, stroke, CardStyle::flat(color, theme::pillCorner)));
    vanish(*entry->plate);
    openEntries.erase(entry);
    h.hide();
}

} // namespace quorbix
