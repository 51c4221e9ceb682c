/*
 * Keeps the rows in one node that moves behind a clipped window. Wheel, drag and new rows all end
 * in scrollTo, which keeps the position in range and fits the thumb to it.
 */
#include "ui/scroll_list.hpp"

#include "ui/shapes.hpp"

namespace quorbix {

ScrollList::ScrollList(Node& parent, std::string name, Rect box)
    : Node{parent, std::move(name), box}, rows{add("rows")},
      thumb{add<Card>("scrollBar", Rect{}, CardStyle::flat(theme::mutedInk.faded(0.45), theme::pillCorner))} {
    clipChildren();
    clear();
    // The y of the rows is minus the scrolled distance: at -40, a wheel step of 30 scrolls to 70.
    onWheel([this](double units) { scrollTo(units - rows.box().y); });
    onScreenTouch([this](const Touch& touch) { follow(touch); });
}

Node& ScrollList::addRow(std::string name, double height) {
    const Rect filled = rows.box();
    rows.setBox({0, filled.y, filled.width, filled.height + height});
    // Stays at the same place, but fits the thumb to the new length.
    scrollTo(-filled.y);
    return rows.add(std::move(name), Rect{0, filled.height, filled.width, height});
}

void ScrollList::clear() {
    rows.removeChildren();
    rows.setBox(bounds().topPart(0));
    thumb.hide();
}

void ScrollList::scrollTo(double top) {
    constexpr double thumbWidth = 3;
    const double window = bounds().height;
    const double length = std::max(rows.box().height, window);
    top = std::clamp(top, 0.0, length - window);
    rows.setPosition({0, -top});
    thumb.setVisible(length > window);
    // With a window of 200 on 800 of rows, the thumb is 50 high, and at top 200 it stands at 50.
    thumb.setBox({bounds().width - thumbWidth, top * window / length, thumbWidth, window * window / length});
}

void ScrollList::follow(const Touch& touch) {
    constexpr double leastDrag = 8;
    if (touch.phase == TouchPhase::Press) {
        // Touches come from the whole screen; a drag counts only if its press was inside the list.
        pressY = bounds().contains(touch.at) ? std::optional{touch.at.y} : std::nullopt;
        topAtPress = -rows.box().y;
    } else if (touch.phase == TouchPhase::Release) {
        isDragged = false;
    } else if (pressY) {
        isDragged = isDragged || std::abs(touch.at.y - *pressY) > leastDrag;
        if (isDragged) scrollTo(topAtPress + *pressY - touch.at.y);
    }
    rows.setTouchable(!isDragged);
}

} // namespace quorbix
