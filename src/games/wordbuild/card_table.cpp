/*
 * Holds columns of cards of which the last in each vector is the open one, the others lying face
 * down without a letter of their own until their turn comes. Cards leave their vector at once,
 * while their nodes may still be flying or fading, so counts and lookups need not wait for the
 * animation. After a word, take steers the new letters by those still open; renewTops draws a
 * fresh set for the open cards.
 */
#include "games/wordbuild/card_table.hpp"

#include "games/common/letters.hpp"
#include "games/wordbuild/card_rules.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr DealRules topLetters{CardTable::columnCount, 2, 3, BandLetter::Q, isVowelOrY};
constexpr Size cardSize{48, 78};
/// From the first card of a column to its last, however many there are.
constexpr double columnSpread = 400;
constexpr double flightHeight = 100;
constexpr Millis flightTime = 500ms;
constexpr Millis turnTime = 200ms;
constexpr Millis sweepTime = 150ms;
constexpr Color letterColor{0x222222};
constexpr CardStyle backStyle{.fill = Color{0x2B3A67}, .corners = theme::tileCorner, .outline = theme::tile};

} // namespace

/// Face down at first.
class LetterCard : public WordTile {
public:
    // The O merely fills the place until deal gives the card its letter.
    LetterCard(Node& parent, std::string name, Rect box)
        : WordTile{parent, std::move(name), box, 'O'}, blocker{add<Card>("blocker", face(), backStyle)} {
        blocker.add<IconView>("icon", blocker.bounds().centred({20, 20}), Icon{"diamond"}, theme::white.faded(0.3));
        turnDown();
    }

    void deal(char next) {
        setLetter(next);
        setSuit(randomSuit(random()));
        setTextColor(letterColor);
        turnUp();
    }

    void turnDown() {
        setBlank(true);
        blocker.show();
    }

    void turnUp() {
        setBlank(false);
        blocker.hide();
    }

    // Renamed and closed to touch at once, the card is out of play during its flight and removes
    // itself at the end.
    void flyOff() {
        setName("taken");
        setTouchable(false);
        tween({.y = box().y - flightHeight, .alpha = 0}, flightTime, Ease::Linear, [this] { remove(); });
    }

private:
    Card& blocker;
};

CardTable::CardTable(Node& parent, Point topLeft, int cardsUnderTop, const std::function<void(WordTile&)>& onTap)
    : Node{parent, "table", {topLeft.x, topLeft.y, columnCount * cardSize.width, columnSpread + cardSize.height}} {
    const std::string letters = randomLetters(random(), topLetters);
    const std::vector<Rect> places = rowOf(columnCount, bounds(), 0);
    for (const Rect place : places) addSocket(*this, place, theme::well.faded(0.6));

    for (std::size_t i = 0; i < columns.size(); ++i) {
        Node& lane = add(numbered("h", i + 1), places[i]);
        // Runs backwards so that row 0, the open card, is pushed last and becomes the column's
        // back. With 4 cards under it the rows lie at 400, 300, 200, 100 and 0. There must be at
        // least one card under the top, as the spacing is divided by that number.
        for (int row = cardsUnderTop; row >= 0; --row) {
            const Rect place = lane.bounds().topPart(cardSize.height).moved({0, columnSpread * row / cardsUnderTop});
            auto& card = lane.add<LetterCard>(row == 0 ? "b1" : numbered("tile", row), place);
            // A press anywhere in the column counts for its open card. The column is looked up at
            // the time of the press, so this still holds after cards have been taken.
            card.onPress([onTap, &column = columns[i]] { onTap(*column.back()); });
            columns[i].push_back(&card);
        }
        columns[i].back()->deal(letters[i]);
    }
}

void CardTable::mark(WordTile& card, bool isChosen) {
    card.setHighlight(isChosen);
    if (!isChosen) card.setTextColor(letterColor);
}

void CardTable::take(const std::vector<WordTile*>& cards) {
    // Gathered before any card is taken, while the backs are still the cards the player saw.
    std::string stillOpen;
    for (const Column& column : columns) {
        if (!column.empty() && std::ranges::count(cards, column.back()) == 0) stillOpen += column.back()->letter();
    }

    std::vector<LetterCard*> revealed;
    for (const WordTile* taken : cards) {
        // Each card passed in has to be the open one of some column, since the result of the
        // search is used without a check.
        Column& column = *std::ranges::find_if(
            columns, [taken](const Column& each) { return !each.empty() && each.back() == taken; });
        column.size() == 1 ? column.back()->remove() : column.back()->flyOff();
        column.pop_back();
        if (!column.empty()) revealed.push_back(column.back());
    }
    // The letters are chosen together once all cards are gone, so that the vowels are balanced
    // over the whole row and not column by column.
    const std::string letters = revealedLetters(random(), stillOpen, revealed.size());
    for (std::size_t i = 0; i < revealed.size(); ++i) revealed[i]->deal(letters[i]);
}

void CardTable::renewTops() {
    // One letter is drawn for every column, empty ones too, so that the index fits both lists.
    const std::string letters = randomLetters(random(), topLetters);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].empty()) continue;
        LetterCard& card = *columns[i].back();
        card.deal(letters[i]);
        // The new letter is already set; the card is just covered for a moment and then turned up
        // with it.
        card.turnDown();
        card.after(turnTime, [&card] { card.turnUp(); });
    }
}

int CardTable::sweepRow() {
    // Measured before anything is removed, so that the columns level out from the tallest down.
    // Heights 3, 3 and 1 are swept as 2, 2 and then 3 cards, and an empty table gives 0.
    const std::size_t tallest = std::ranges::max(columns, {}, &Column::size).size();
    int swept = 0;
    for (Column& column : columns) {
        if (column.empty() || column.size() < tallest) continue;
        vanish(*column.back(), sweepTime);
        column.pop_back();
        ++swept;
    }
    return swept;
}

int CardTable::emptyColumns() const { return static_cast<int>(std::ranges::count_if(columns, &Column::empty)); }

} // namespace quorbix
