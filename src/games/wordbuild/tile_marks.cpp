/*
 * Puts a hidden icon on each tile of a rack and counts the visible ones. The icons' visibility is
 * the only record of the marks, so the gauge is rewritten after each change.
 */
#include "games/wordbuild/tile_marks.hpp"

#include "ui/effects.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr Size markSize{18, 18};
constexpr double markCentreY = 13;
} // namespace

TileMarks::TileMarks(Node& parent, LetterRack& rack, const Look& look)
    : caption{look.caption}, gauge{parent.add<Button>("gauge", look.gaugeBox, buttons::pill.sized(14), look.icon)} {
    // Signs are added in rack order, so give() takes the same index as the rack, and at() throws
    // for one beyond it.
    for (std::size_t number = 0; number < rack.size(); ++number) {
        Tile& tile = rack.tile(number);
        const Rect place = Rect::around({tile.box().width * look.shareOfWidth, markCentreY}, markSize);
        signs.push_back(&tile.add<IconView>(std::string{look.name}, place, look.icon, look.color));
        signs.back()->hide();
    }
    // Has to follow the loop, since the total in the gauge is the number of signs.
    showCount();
}

bool TileMarks::give(std::size_t tile) {
    Node& sign = *signs.at(tile);
    if (sign.isVisible()) return false;
    sign.show();
    popIn(sign);
    showCount();
    return true;
}

bool TileMarks::collectIfComplete() {
    if (count() < signs.size()) return false;
    for (Node* sign : signs) sign->hide();
    showCount();
    pop(gauge);
    return true;
}

std::size_t TileMarks::count() const { return std::ranges::count_if(signs, &Node::isVisible); }

void TileMarks::showCount() { gauge.setText(fmt::format("{} {}/{}", caption, count(), signs.size())); }

} // namespace quorbix
