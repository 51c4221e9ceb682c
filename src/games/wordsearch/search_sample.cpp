/*
 * Draws two how-to pictures, each with a clue on the left and a scrap of grid on the right. Both
 * start from addSheet(), then place their cells by the one shared layout, and end with a finger on
 * the cell that matters.
 */
#include "games/wordsearch/search_sample.hpp"

#include "games/wordsearch/fill_in_square.hpp"
#include "games/wordsearch/word_search_engine.hpp"

namespace quorbix {

namespace {

constexpr Size fullSize{324, 124};
constexpr double clueWidth = 112;
// Five columns in 190 and three rows in 114 give square cells of 38. The margins are even in a
// sheet of 202 by 124: 6 at the sides, 5 above and below.
constexpr GridLayout layout{{6, 5, 190, 114}, 5, 3};

/// Adds the clue, and gives the empty sheet beside it.
Card& addSheet(Node& frame, std::string_view clue) {
    const Rect room = frame.bounds().inset(8, 6);
    Node& picture = frame.add("sample", room.centred(fullSize));
    // The picture is laid out at full size and scaled as a whole, so positions inside it can be
    // fixed numbers. Room 162 wide gives at most 0.5; a larger frame does not enlarge it.
    picture.setScale(std::min({1.0, room.width / fullSize.width, room.height / fullSize.height}));

    const ButtonStyle clueStyle{CardStyle::raised(theme::yellowTile, 14), theme::ink, 19};
    picture.add<Button>("clue", picture.bounds().leftPart(clueWidth).centred({clueWidth, 68}), clueStyle,
                        std::string{clue});
    return picture.add<Card>("sheet", picture.bounds().rightPart(202), CardStyle::flat(theme::white, 14));
}

void addFinger(Node& sheet, Cell cell) {
    sheet.add<Picture>("finger", Rect::around(layout.box(cell).centre() + Point{12, 20}, {28, 28}), "👆");
}

} // namespace

void drawSearchSample(Node& frame, const SearchSample& sample) {
    Card& sheet = addSheet(frame, sample.clue);
    addSearchLine(sheet, layout.box(sample.line.start).centre(), layout.box(sample.line.end).centre(), 28,
                  SearchLineEnds::Round, Color{0x0099FF});
    // Each char fills one cell, so the letters must be single bytes. They run row by row.
    for (int index = 0; const char letter : sample.letters) {
        sheet.add<Label>("letter", layout.box(index++), std::string(1, letter), TextStyle{23});
    }
    addFinger(sheet, sample.line.end);
}

void drawFillInSample(Node& frame) {
    Card& sheet = addSheet(frame, "ROBIN");
    const auto addSquare = [&](Cell cell) -> FillInSquare& {
        return sheet.add<FillInSquare>("square", layout.box(cell));
    };
    // OWL goes down column 1, and its O is the second letter of ROBIN, which fits the five squares
    // of the top row.
    for (int row = 0; const char* letter : {"O", "W", "L"})
        addSquare({1, row++}).set(letter, FillInSquare::Role::Given);
    for (const int col : {0, 2, 3, 4}) addSquare({col, 0});
    // These hang from the last square of that row and make a second slot going down.
    for (const int row : {1, 2}) addSquare({4, row});
    addFinger(sheet, {2, 0});
}

} // namespace quorbix
