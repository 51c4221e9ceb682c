/*
 * Draws the help pictures that show one sample move for a game. Most are plain data: a Move holds
 * the pieces, the chosen cells, how they are linked and the points, and drawMove paints it into
 * whatever frame it is given. addBoardMovePictures stores a function for each picture under its
 * game entry, so nothing is drawn until that function is called. The balloon picture has its own
 * function because it is built from Balloon nodes, not piece faces.
 */
#include "games/arcade/boards/move_pictures.hpp"

#include "games/arcade/boards/balloon.hpp"
#include "games/arcade/boards/piece_art.hpp"
#include "shell/catalogue.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

namespace {

constexpr double pointsWidth = 78;

// Line joins the chosen cells in their order, Swap puts a disc between the first two, and None
// leaves just the marks.
enum class Link { None, Line, Swap };

// The rows must be equally long, since the first one sets the number of columns.
struct Move {
    PieceSet set;
    Color tray;
    /// A digit for each piece's kind.
    std::vector<std::string_view> rows;
    std::vector<Cell> chosen;
    Link link;
    std::string points;
};

// Nodes are added from back to front: tray, line, marks, pieces, and last the swap disc.
void drawMove(Node& frame, const Move& move) {
    const Rect room = frame.bounds().inset(10, 8);
    const auto grid = GridLayout::squares(room.leftPart(room.width - pointsWidth),
                                          static_cast<int>(move.rows[0].size()), static_cast<int>(move.rows.size()));
    frame.add<Card>("tray", grid.area.inset(-4), CardStyle::flat(move.tray, 10));

    std::vector<Point> centres;
    for (const Cell cell : move.chosen) centres.push_back(grid.box(cell).centre());
    if (move.link == Link::Line) {
        // The centres are captured by value, because the painter may run after this function has
        // returned.
        frame.add<Drawing>("line", frame.bounds(), [centres](Painter& painter, Rect) {
            painter.strokePath(Path::through(centres), theme::gold, 5);
        });
    }
    for (const Cell cell : move.chosen) {
        frame.add<Card>("mark", grid.box(cell).inset(1), CardStyle::flat(theme::gold, 8));
    }
    for (int index = 0; index < grid.cols * grid.rows; ++index) {
        // Cells are counted row by row: with five columns, index 7 is row 1, column 2. The digit
        // there is the index into the piece set, so it must lie within that set.
        const int kind = move.rows[index / grid.cols][index % grid.cols] - '0';
        addPieceFace(frame, "piece", grid.box(index).inset(4), move.set[kind]);
    }
    if (move.link == Link::Swap) {
        // Needs at least two chosen cells. The icon points up and down, so the two should lie one
        // above the other.
        auto& disc = frame.add<Card>("swap", Rect::around((centres[0] + centres[1]) * 0.5, {22, 22}),
                                     CardStyle::flat(theme::white, theme::pillCorner));
        disc.add<IconView>("icon", disc.bounds().inset(2), Icon{"swap_vert"}, theme::ink);
    }
    frame.add<Label>("points", Rect{grid.area.right() + 8, room.y, pointsWidth - 4, room.height}, move.points,
                     TextStyle{22, theme::right});
}

/// The red balloons are the group.
void drawBalloonGroup(Node& frame) {
    // Read row by row into five columns and two rows, so the 1s at places 1, 2, 6 and 7 form a
    // block of two by two.
    constexpr std::string_view types = "2113231123";
    const Rect room = frame.bounds().inset(10, 8);
    const GridLayout grid{room.leftPart(room.width - pointsWidth), 5, 2};
    frame.add<Card>("sky", grid.area.inset(-4), CardStyle::flat(Color{0xBDE6FF}, 10));
    for (int index = 0; const char type : types) {
        const Rect cell = grid.box(index++);
        if (type == '1') frame.add<Card>("mark", cell.inset(1), CardStyle::flat(theme::gold, 8));
        frame.add<Balloon>(cell.centred({std::min(cell.width - 6, cell.height * 0.7), cell.height - 4}), type - '0');
    }
    frame.add<Label>("points", room.rightPart(pointsWidth - 8), "+16", TextStyle{22, theme::right});
}

} // namespace

void addBoardMovePictures(GameList& list) {
    using namespace piece_sets;
    // Moves the data into the stored function, which thereby owns it after this function ends. The
    // points are plain text and must be kept in step with the games' own scoring.
    const auto show = [&list](Game entry, Move move) {
        list.helpPictures[entry] = [move = std::move(move)](Node& frame) { drawMove(frame, move); };
    };
    list.helpPictures[Game::VoridareDar] = drawBalloonGroup;
    // Stored under the menu entry that TheHearts1 belongs to. Four linked hearts are worth 4 × 4 ×
    // 10 = 160.
    show(
        menuEntryOf(Game::TheHearts1).game,
        {hearts(false), piece_trays::hearts, {"22031", "13220"}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}, Link::Line, "+160"});
    show(Game::JungleCollapse, {jungle(),
                                piece_trays::jungle,
                                {"10234", "32001", "41320"},
                                {{1, 0}, {2, 1}, {3, 1}, {4, 2}},
                                Link::Line,
                                "+200"});
    // The first cell is repeated at the end to close the line; the loop of 0s runs around the 1 at
    // (2,1).
    show(Game::Colonies, {colonies(false),
                          piece_trays::colonies,
                          {"11011", "10100", "01011"},
                          {{2, 0}, {3, 1}, {2, 2}, {1, 1}, {2, 0}},
                          Link::Line,
                          "+100"});
    // The corners span four columns and three rows, 12 dots at 10 points.
    show(Game::FourDots, {dots(false),
                          piece_trays::dots,
                          {"01202", "21121", "02101"},
                          {{0, 0}, {3, 0}, {0, 2}, {3, 2}},
                          Link::None,
                          "+120"});
    // Swapping the two chosen cells brings a 1 down into the middle row, where three 1s then lie
    // side by side.
    show(Game::DuzezuvadOraru,
         {winter(), piece_trays::winter, {"02130", "31212", "20303"}, {{2, 0}, {2, 1}}, Link::Swap, "+300"});
    show(Game::Darozeza,
         {bubbles(), piece_trays::bubbles, {"12034", "30102", "21321"}, {{2, 0}, {2, 1}}, Link::Swap, "+30"});
    // The chosen cells are five 0s that touch side by side.
    show(Game::ZuvarudeVedi, {crystals(),
                              piece_trays::wall,
                              {"12021", "20012", "11002"},
                              {{2, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}},
                              Link::None,
                              "+25"});
}

} // namespace quorbix
