/*
 * Lays a text out as tiles, one for each character of its words, and uncovers them as letters are
 * guessed. The tiles are first placed at full size, line by line, and then the board as a whole is
 * scaled to its area. Each tile's hidden flag carries the state of play: uncover clears it,
 * isSolved looks for any still set, and at the end close reads it to tell found tiles from missed
 * ones.
 */
#include "games/common/guess_board.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Size tileSize{30, 36};
constexpr double lineStep = 38;
/// A word moves to the next line if, at this width a character, it would pass the line's end.
constexpr double widthCounted = 31;
constexpr double lineEnd = 385;

constexpr double tileCorner = 7;
constexpr double tileRim = 1;
constexpr double letterSize = 22;
constexpr Color hiddenColor{0x000000, 0.36};
constexpr Millis waveTime = 300ms;

// The board turns its text to capitals first, so whatever fails this test is a digit or a sign.
// Such tiles show from the start and never hold up isSolved.
bool hasKey(char character) { return character >= 'A' && character <= 'Z'; }

} // namespace

GuessTile::GuessTile(Node& parent, std::string name, Rect box, char character)
    : Card{parent, std::move(name), box, CardStyle::flat(hiddenColor, tileCorner).withInset(tileRim)},
      letter{character}, tfLetter{add<Label>("tf_letter", face().moved({0, -1}), "", TextStyle{letterSize})} {
    setLook("hidden");
    // On a tile of its own, a sign cannot be taken for the gap between two words.
    if (!hasKey(letter)) wear(theme::tile, "shown");
}

void GuessTile::uncover() {
    wear(theme::tile, "shown");
    pop(*this);
}

void GuessTile::close() {
    // The flag must be read before wear clears it, so a tile is to be closed only once. Signs,
    // never hidden in play, end as found.
    if (!hidden) return wear(theme::greenTile, "found");
    wear(theme::ink, "missed");
    tfLetter.setColor(theme::white);
}

void GuessTile::wear(Color color, std::string look) {
    hidden = false;
    setCardStyle(CardStyle::raised(color, tileCorner).withInset(tileRim));
    tfLetter.setText(std::string{letter});
    setLook(std::move(look));
}

GuessBoard::GuessBoard(Node& parent, std::string_view text, const Layout& layout) : Node{parent, "holder"} {
    layOut(text, layout.wordSpacer);
    fitInto(layout);
}

void GuessBoard::layOut(std::string_view text, double wordSpacer) {
    Point at;
    for (const std::string& word : split(toUpper(text), " ")) {
        // Five letters count as 155 wide. Begun at 230, such a word ends at 385 and stays on the
        // line; begun any further right, it moves down.
        const double wordEnd = at.x + widthCounted * static_cast<double>(word.size());
        // A word too long for any line opens the board itself, rather than leave the first line empty.
        if (at.x > 0 && wordEnd > lineEnd) at = {0, at.y + lineStep};
        for (const char character : word) {
            const Rect place{at.x, at.y, tileSize.width, tileSize.height};
            all.push_back(&add<GuessTile>(numbered("tile", all.size() + 1), place, character));
            at.x += tileSize.width;
        }
        at.x += wordSpacer;
    }
}

void GuessBoard::fitInto(const Layout& layout) {
    Rect used;
    for (const GuessTile* tile : all) used = used.united(tile->box());
    double factor = std::min(layout.area.width / used.width, layout.area.height / used.height);
    // Rounding down keeps the board inside its area: with a step of 0.1, a factor of 0.87 becomes
    // 0.8. The largest scale is applied afterwards and need not be a multiple of the step.
    if (layout.scaleStep > 0) factor = std::floor(factor / layout.scaleStep) * layout.scaleStep;
    setBox(layout.area.centred(used.size()));
    setScale(std::min(factor, layout.largestScale));
}

bool GuessBoard::uncover(char capital) {
    bool occurs = false;
    for (GuessTile* tile : all) {
        if (tile->letter != capital) continue;
        // A letter that is already uncovered still counts as occurring, so it is reported as a
        // hit.
        occurs = true;
        if (tile->isHidden()) tile->uncover();
    }
    return occurs;
}

bool GuessBoard::isSolved() const { return std::ranges::none_of(all, &GuessTile::isHidden); }

void GuessBoard::showJokeComplete() {
    for (GuessTile* tile : all) tile->close();
}

void GuessBoard::celebrate() {
    for (std::ptrdiff_t place = 0; GuessTile * tile : all) {
        // The starts are spread over the wave time whatever the length of the text: ten tiles pop
        // 30 ms apart, the last after 270 ms.
        tile->after(waveTime * place++ / std::ssize(all), [tile] { pop(*tile); });
    }
}

} // namespace quorbix
