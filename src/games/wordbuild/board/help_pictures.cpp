/*
 * Builds the how-to pictures of the letter-board games and stores them in the game list as
 * functions that draw into a given frame. Four are described by a WordMove, a small board in text
 * with a path on it; lettersOf turns it into real BoardLetters, so the caption's word and points
 * come from the same functions as in play. The row of marks and the wheel have functions of their
 * own, and the moving finger comes from addDragDemo.
 */
#include "games/wordbuild/board/help_pictures.hpp"

#include "games/wordbuild/board/drag_demo.hpp"
#include "games/wordbuild/board/word_board.hpp"

#include <cctype>
#include <fmt/format.h>
#include <numbers>

namespace quorbix {

namespace {

/// A corner of a board, with a word on it.
struct WordMove {
    /// A small letter is a double tile, and '.' an empty cell.
    std::vector<std::string_view> rows;
    // Cells are column first, then row, in the order of spelling. The last one is shown as the end
    // of the word.
    BoardPath word;
    // Whether links are painted along the word; off where the letters need not touch.
    bool isDragged = true;
    bool rowsRise = false;
};

Card& addGround(Node& frame) {
    return frame.add<Card>("ground", frame.bounds(), CardStyle::flat(theme::wordBuilding, 14));
}

// The first row sets the width, so there must be at least one row and none may be shorter than the
// first. The ids stay 0, as no tile moves here.
BoardLetters lettersOf(const WordMove& move) {
    BoardLetters letters{static_cast<int>(move.rows.front().size()), static_cast<int>(move.rows.size())};
    for (const Cell cell : letters.cells()) {
        const char sign = move.rows[cell.row][cell.col];
        const auto capital = static_cast<char>(std::toupper(sign));
        // A sign that differs from its capital was a small letter, so 'n' becomes a double N. '.'
        // has no other capital and would pass for a plain tile, hence the test.
        if (sign != '.') letters.put(cell, {.letter = capital, .isDouble = sign != capital});
    }
    return letters;
}

void addMovePicture(Node& frame, const WordMove& move) {
    constexpr double captionWidth = 84;
    Card& ground = addGround(frame);
    const BoardLetters letters = lettersOf(move);
    const Rect room = ground.bounds().inset(8, 6);
    // The squares are fitted into what the caption leaves of the width.
    const auto grid = GridLayout::squares(room.leftPart(room.width - captionWidth), letters.cols(), letters.rows());

    for (const Cell cell : letters.emptyCells()) addSocket(ground, grid.box(cell));
    for (const Cell cell : letters.filledCells()) {
        auto& tile = ground.add<WordBoardTile>(grid.box(cell), *letters.at(cell), false);
        if (std::ranges::count(move.word, cell) > 0) tile.showChosen(theme::right, cell == move.word.back());
    }
    if (move.isDragged) {
        // The painter outlives this call, so it takes copies of the grid and the path.
        ground.add<Drawing>("links", ground.bounds(),
                            [grid, word = move.word](Painter& painter, Rect) { paintWordLinks(painter, grid, word); });
    }

    const Rect caption = room.rightPart(captionWidth - 6).centred({captionWidth - 6, 56});
    ground.add<Label>("word", caption.topPart(26), wordAlong(letters, move.word), TextStyle{20, theme::white});
    // For STONE with a double N this is the sum of the letter points times three, doubled once.
    ground.add<Label>("points", caption.bottomPart(30), fmt::format("+{}", valueAlong(letters, move.word)),
                      TextStyle{24, theme::gold});
    if (move.rowsRise) {
        ground.add<IconView>("rise", room.rightPart(captionWidth).bottomPart(40).leftPart(34), Icon{"publish"},
                             theme::white);
    }
}

void addMarksPicture(Node& frame) {
    constexpr std::string_view word = "WORD";
    constexpr Size tileSize{54, 66};
    constexpr double legendHeight = 44;
    const Rect room = frame.bounds().centred({frame.box().width, tileSize.height + legendHeight + 4});
    const std::vector<Rect> places = rowOf(word.size(), room.topPart(tileSize.height), 2);
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Letter and mark are paired by index, so the word can be no longer than letterMarks,
        // which has four.
        frame.add<WordBoardTile>(places[i].centred(tileSize), BoardLetter{word[i], letterMarks[i]}, true);
    }
    addMarkLegend(frame, room.bottomPart(legendHeight), theme::ink);
}

/// A wheel on which PLAN is drawn, beside the slots that it fills.
void addWheelPicture(Node& frame) {
    constexpr std::string_view ring = "PELNTA";
    constexpr std::string_view word = "PLAN";
    constexpr double slotSide = 29;
    Card& ground = addGround(frame);
    const Rect room = ground.bounds().inset(8);
    // The disc is as high as the room, unless six slots of 29, 174 in all, and a gap of 4 leave
    // less width than that.
    const double side = std::min(room.height, room.width - slotSide * ring.size() - 4);
    auto& disc = ground.add<Card>("disc", room.leftPart(side).centred({side, side}),
                                  CardStyle::flat(theme::paper, theme::pillCorner));
    const auto homeOf = [&](char letter) {
        // Places are counted clockwise from the top in steps of 60 degrees: N has index 3, so 180
        // degrees, and stands straight below the centre. The ring must hold each letter of the
        // word, and none twice, as find gives the first match.
        const double angle = 2 * std::numbers::pi * static_cast<double>(ring.find(letter)) / ring.size();
        return disc.bounds().centre() + Point{std::sin(angle), -std::cos(angle)} * (side * 0.34);
    };
    std::vector<Point> line(word.size());
    std::ranges::transform(word, line.begin(), homeOf);
    disc.add<Drawing>("line", disc.bounds(),
                      [line](Painter& painter, Rect) { painter.strokePath(Path::through(line), theme::right, 5); });
    for (const char letter : ring) {
        const bool isChosen = word.find(letter) != std::string_view::npos;
        const ButtonStyle style{CardStyle::flat(isChosen ? theme::right : theme::yellowTile, theme::pillCorner),
                                isChosen ? theme::white : theme::ink, 18};
        disc.add<Button>("letter", Rect::around(homeOf(letter), {side / 4, side / 4}), style, std::string{letter});
    }

    const Rect slots = room.rightPart(slotSide * ring.size());
    const std::vector<Rect> lines = columnOf(3, slots.centred({slots.width, 3 * slotSide + 16}), 8);
    // The dots just give the lengths of the two empty rows. Three rows of 29 with two gaps of 8
    // make the height of 103 used above.
    for (int index = 0; const std::string_view row : {word, std::string_view{"....."}, std::string_view{"......"}}) {
        const std::vector<Rect> places = centredRow(row.size(), {slotSide, slotSide}, lines[index++], 0);
        for (std::size_t i = 0; i < row.size(); ++i) {
            addSocket(ground, places[i]);
            // Rows are told apart by their text, so the word's own row alone gets tiles.
            if (row == word) ground.add<Tile>("letter", places[i], std::string{row[i]}, theme::greenTile);
        }
    }
}

} // namespace

void addLetterBoardPictures(GameList& list) {
    // The stored function keeps its own copy of the move, because it is called after this one has
    // returned.
    const auto show = [&list](Game game, WordMove move) {
        list.helpPictures[game] = [move = std::move(move)](Node& frame) { addMovePicture(frame, move); };
    };
    // Spells STONE.
    show(Game::ZivoVidorid, {{"STAKD", "RHOnI", "ULMCE"}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}});
    show(Game::Vuzezuz,
         {.rows = {".R...", "HISE.", "TONAD"}, .word = {{1, 0}, {1, 1}, {2, 1}, {3, 1}}, .rowsRise = true});
    show(Game::VavarEzazavidod,
         {.rows = {"S..KA", "RE.OU", "LNTID"}, .word = {{0, 0}, {4, 1}, {1, 2}}, .isDragged = false});
    // Spells TIGER, whose path runs past the gaps in the top row.
    show(Game::ZuZaduvuve1, {{"T..E.", "LIgOR", "CATNP"}, {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 1}}});
    list.helpPictures[Game::VizuViror] = addDragDemo;
    list.helpPictures[Game::VidoRirez1] = addMarksPicture;
    list.helpPictures[Game::PuzzleWords] = addWheelPicture;
}

} // namespace quorbix
