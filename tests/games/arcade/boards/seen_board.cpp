/*
 * Turns the pieces on the screen into a map from cell to look, and offers searches and finger
 * movements on top of it. The constructor fills the map once, so a SeenBoard is a snapshot and a
 * new one is needed after each change. Searches run on the map, while `at` leads back to points
 * that can be tapped.
 */
#include "games/arcade/boards/seen_board.hpp"

#include "stage/random.hpp"

namespace quorbix {

SeenBoard::SeenBoard(const Player& player, int cols, int rows, std::string_view boardName)
    : layout{player.node(boardName).box, cols, rows} {
    for (const NodeView& node : player.nodesUnder(boardName)) {
        // `value` throws for a piece outside the grid. Two pieces in one cell leave a single
        // entry.
        if (node.name == "face" || node.name == "Block_DM") looks[layout.cellAt(node.centre()).value()] = node.look;
    }
}

std::vector<Point> SeenBoard::at(const Cells& cells) const {
    std::vector<Point> points;
    for (const Cell cell : cells) points.push_back(at(cell));
    return points;
}

void SeenBoard::extend(Cells& path, int& budget, const std::function<void(const Cells&)>& visit) const {
    // The budget is shared by all branches from one start, so at most 30 paths are visited per
    // tile, however large the group.
    if (--budget < 0) return;
    // The same vector goes on growing and shrinking, so a visitor has to copy a path it wants to
    // keep.
    visit(path);
    constexpr Cell around[]{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const Cell step : around) {
        const auto next = looks.find(path.back() + step);
        if (next == looks.end() || next->second != looks.at(path[0]) || std::ranges::count(path, next->first)) continue;
        path.push_back(next->first);
        extend(path, budget, visit);
        path.pop_back();
    }
}

void SeenBoard::forEachPath(const std::function<void(const Cells&)>& visit) const {
    for (const auto& [cell, kind] : looks) {
        Cells path{cell};
        int budget = 30;
        extend(path, budget, visit);
    }
}

Cells SeenBoard::longestChain(std::size_t most) const {
    Cells best;
    forEachPath([&](const Cells& path) {
        // A path is visited before its extensions, so with `most` at 3 a chain of 5 still offers
        // its first 3 tiles.
        if (path.size() > best.size() && path.size() <= most) best = path;
    });
    return best;
}

void trace(Player& player, const std::vector<Point>& points) {
    player.down(points.front());
    for (const Point point : points) player.move(point);
}

void scribble(Player& player, Rect area, int frames, std::uint32_t seed) {
    Random random{seed};
    const auto somewhere = [&] { return Point{random.real(area.x, area.right()), random.real(area.y, area.bottom())}; };
    for (int frame = 0; frame < frames; ++frame) {
        const Point from = somewhere();
        const Point to = random.chance(0.5) ? from : from + Point{random.real(-60, 60), random.real(-60, 60)};
        player.drag({from, (from + to) * 0.5, to});
        player.wait(frameTime);
    }
}

double misplacement(const Player& player, const SeenBoard& board, std::string_view pieceName) {
    double furthest = 0;
    for (const NodeView& piece : player.nodes(pieceName)) {
        const std::optional<Cell> cell = board.layout.cellAt(piece.centre());
        // A piece outside the grid counts as 1000 away, so that it exceeds a sensible limit.
        furthest = std::max(furthest, cell ? distance(piece.centre(), board.at(*cell)) : 1000);
    }
    return furthest;
}

} // namespace quorbix
