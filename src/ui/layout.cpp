/*
 * Computes boxes for rows, columns and wrapped lines, and finds the grid cell under a point, as
 * plain geometry with no state kept between calls. centredRow() settles the scale and leaves the
 * cutting to rowOf(); cellNear() narrows what cellAt() finds.
 */
#include "ui/layout.hpp"

namespace quorbix {

std::vector<Rect> rowOf(int count, Rect area, double gap) {
    std::vector<Rect> boxes;
    boxes.reserve(std::max(count, 0));
    // The extra gap makes the steps equal: 3 boxes in 320 with gap 10 step by 110 and are 100
    // wide. The floor of 1 avoids dividing by zero.
    const double step = (area.width + gap) / std::max(count, 1);
    for (int i = 0; i < count; ++i) boxes.push_back({area.x + i * step, area.y, step - gap, area.height});
    return boxes;
}

std::vector<Rect> columnOf(int count, Rect area, double gap) {
    std::vector<Rect> boxes;
    boxes.reserve(std::max(count, 0));
    const double step = (area.height + gap) / std::max(count, 1);
    for (int i = 0; i < count; ++i) boxes.push_back({area.x, area.y + i * step, area.width, step - gap});
    return boxes;
}

std::vector<Rect> centredRow(int count, Size size, Rect area, double gap) {
    if (count <= 0) return {};
    const double width = count * (size.width + gap) - gap;
    const double scale = std::min(1.0, area.width / width);
    return rowOf(count, area.centred({width * scale, size.height * scale}), gap * scale);
}

std::vector<Rect> flow(std::span<const double> widths, double height, Rect area, double gap) {
    std::vector<Rect> boxes;
    double top = 0;
    for (std::size_t first = 0, end = 0; first < widths.size(); first = end, top += height + gap) {
        // The first box of a line is taken unchecked, so one wider than the area gets a line to
        // itself.
        double lineWidth = widths[end++];
        while (end < widths.size() && lineWidth + gap + widths[end] <= area.width) lineWidth += gap + widths[end++];

        double left = area.centre().x - lineWidth / 2;
        for (const double width : widths.subspan(first, end - first)) {
            boxes.push_back({left, top, width, height});
            left += width + gap;
        }
    }
    // Lines were stacked from 0, and `top` counts one gap after the last line, which is taken off
    // before centring.
    for (Rect& box : boxes) box.y += area.centre().y - (top - gap) / 2;
    return boxes;
}

std::optional<Cell> GridLayout::cellAt(Point at) const {
    if (!area.contains(at)) return std::nullopt;
    return Cell{std::min(cols - 1, static_cast<int>((at.x - area.x) / cellSize().width)),
                std::min(rows - 1, static_cast<int>((at.y - area.y) / cellSize().height))};
}

std::optional<Cell> GridLayout::cellNear(Point at) const {
    constexpr double reachInCells = 0.42;
    const std::optional<Cell> cell = cellAt(at);
    if (!cell) return std::nullopt;
    const Point off = at - box(*cell).centre();
    // In cells 50 square the reach is 21: a point 20 to the side counts, but 20 across and 10 down
    // gives 0.447 and does not.
    return std::hypot(off.x / cellSize().width, off.y / cellSize().height) <= reachInCells ? cell : std::nullopt;
}

} // namespace quorbix
