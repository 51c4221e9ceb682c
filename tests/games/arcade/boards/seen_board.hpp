// A tile board as a player reads it off the screen, once it is at rest.
#pragma once

#include "support/player.hpp"
#include "ui/layout.hpp"

#include <map>

namespace quorbix {

using Cells = std::vector<Cell>;

class SeenBoard {
public:
    SeenBoard(const Player& player, int cols, int rows, std::string_view boardName = "holder");

    /// Empty for a hole, and outside the board.
    std::string look(Cell cell) const { return looks.contains(cell) ? looks.at(cell) : ""; }
    Point at(Cell cell) const { return layout.box(cell).centre(); }
    std::vector<Point> at(const Cells& cells) const;

    /// Calls `visit` with paths over like neighbours, as many as a player might think of.
    void forEachPath(const std::function<void(const Cells&)>& visit) const;
    /// No longer than `most`.
    Cells longestChain(std::size_t most = 100) const;

    GridLayout layout;
    std::map<Cell, std::string> looks;

private:
    void extend(Cells& path, int& budget, const std::function<void(const Cells&)>& visit) const;
};

/// Down on the first point and over the others, without letting go.
void trace(Player& player, const std::vector<Point>& points);

/// A restless finger: a short stroke somewhere in `area` on each of these frames, as they pass.
void scribble(Player& player, Rect area, int frames, std::uint32_t seed = 1);

/// How far the furthest piece stands from the middle of its cell.
double misplacement(const Player& player, const SeenBoard& board, std::string_view pieceName = "face");

} // namespace quorbix
