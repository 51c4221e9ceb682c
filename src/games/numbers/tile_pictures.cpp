/*
 * Draws small examples of three games and registers them as help pictures. Each drawing function
 * has layOut write the sum and the points and return the places above them, then fills those
 * places with real number tiles. The number of places asked for must cover the tiles drawn, since
 * they are taken by index or iterator without a check.
 */
#include "games/numbers/tile_pictures.hpp"

#include "games/numbers/signed_pairs.hpp"

namespace quorbix {

namespace {

constexpr double lineHeight = 30;
// Colour numbers of NumberTile, which count from 1.
constexpr int blue = 1;
constexpr int pink = 4;

/// A row of places over a line of text, in the middle of the frame.
std::vector<Rect> layOut(Node& frame, int places, double side, std::string sum, std::string points) {
    const Rect area = frame.bounds().centred({frame.bounds().inset(theme::gap).width, side + theme::gap + lineHeight});
    const Rect line = area.bottomPart(lineHeight);
    constexpr double textSize = 22;
    // Finds the right edge of the sum so that both texts and the gap are centred as one. With a
    // line of 300, texts of 100 and 60 and a gap of 10, the split is 165, which leaves 65 free on
    // either side. The widths must be measured before the strings are moved into the labels.
    const double split =
        (line.width + textWidth(frame, sum, {textSize}) - textWidth(frame, points, {textSize}) - theme::gap) / 2;
    frame.add<Label>("sum", line.leftPart(split), std::move(sum), TextStyle{textSize, theme::ink, Align::Right});
    frame.add<Label>("points", line.rightPart(line.width - split - theme::gap), std::move(points),
                     TextStyle{textSize, theme::right, Align::Left});
    return centredRow(places, {side, side}, area.topPart(side), 0);
}

void drawSignedPair(Node& frame) {
    const std::vector<Rect> places = layOut(frame, 2, 72, "5 - 3 = 2", "+100");
    // Uses the game's own writer, so signs and inks match those on its board.
    showSigned(frame.add<NumberTile>("tile", places[0]), 5);
    showSigned(frame.add<NumberTile>("tile", places[1]), -3);
}

void drawCrushedGroup(Node& frame) {
    constexpr std::array numbers{3, 8, 4};
    // Seven places: three coloured tiles, the arrow in the fourth, and three numbered tiles.
    const std::vector<Rect> places = layOut(frame, 2 * numbers.size() + 1, 45, "3 × 4 = 12", "+25");
    frame.add<IconView>("arrow", places[numbers.size()].inset(10), Icon{"arrow_forward"}, theme::mutedInk);
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        frame.add<NumberTile>("tile", places[index], blue);
        frame.add<NumberTile>("tile", places[numbers.size() + 1 + index]).setNumber(numbers[index]);
    }
}

void drawChain(Node& frame) {
    const std::vector<Rect> places = layOut(frame, 3, 64, "4 + 3 + 5 = 12", "+60");
    auto place = places.begin();
    for (const auto& [number, color] : {std::pair{4, pink}, {3, blue}, {5, pink}})
        frame.add<NumberTile>("tile", *place++, color).setNumber(number);
}

} // namespace

void addNumberTilePictures(GameList& list) {
    list.helpPictures[Game::ZorIvaziru] = drawSignedPair;
    list.helpPictures[Game::ZiverAziVoviz] = drawCrushedGroup;
    list.helpPictures[Game::ZidoZizev] = drawChain;
}

} // namespace quorbix
