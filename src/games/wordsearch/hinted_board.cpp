#include "games/wordsearch/hinted_board.hpp"

#include "games/wordsearch/search_style.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr int hintPrice = 15;
constexpr Rect hintBox = band(662, 50).centred({216, 50});
} // namespace

HintedSearchBoard::HintedSearchBoard(Node& parent, GameClip& holder, SearchGrid grid, const Rules& rules,
                                     SearchEvents handlers, std::function<void(int)> showCompl)
    : Node{parent, "board"}, bonus{add<SearchBonus>(rules.bonus)}, game{holder}, events{std::move(handlers)},
      onEnd{std::move(showCompl)}, engine{add<WordSearchEngine>(game, std::move(grid), rules.board, ownEvents())},
      list{add<SearchTileList>(engine.grid.usedTexts(), rules.list,
                               rules.clicksAsWordsAppear ? Action{[this] { playSearchClick(game); }} : Action{})},
      btnHint{add<Button>("btnHint", hintBox, buttons::primary.sized(17), Icon{"lightbulb"})},
      hintsLeft{std::ssize(engine.grid.usedWords()) - 1} {
    btnHint.nameCaption("tf");
    btnHint.onPress([this] { showHint(); });
    showHintsLeft();
}

SearchEvents HintedSearchBoard::ownEvents() {
    SearchEvents own = events;
    own.read = [this](const std::string& reading) {
        h.remove();
        events.read(reading);
    };
    own.found = [this](const std::string& word, Card& keptLine) { foundWord(word, keptLine); };
    return own;
}

void HintedSearchBoard::foundWord(const std::string& word, Card& keptLine) {
    list.markFound(word);
    if (events.found) events.found(word, keptLine);
    if (!isComplete()) return;
    after(searchEndPause, [this] {
        bonus.stop();
        // A drag begun in the pause would go on writing into the game's fields.
        engine.setTouchable(false);
        onEnd(bonus.limit());
    });
}

void HintedSearchBoard::showHint() {
    if (h || isComplete()) return;
    playSearchClick(game);
    --hintsLeft;
    showHintsLeft();

    h = engine.addMarker("h", engine.grid.usedWords().back().line.start, theme::action);
    h->setCardStyle({.fill = theme::action.faded(0.75), .corners = theme::pillCorner, .outline = theme::actionLip});
    popIn(*h);
    if (bonus.isVisible() && bonus.limit() > 0) {
        floatPoints(*this, hintBox.topPart(0).centre(), -std::min(hintPrice, bonus.limit()));
    }
    bonus.change(-hintPrice);
}

void HintedSearchBoard::showHintsLeft() {
    btnHint.setText(fmt::format("USE HINT ({})", hintsLeft));
    btnHint.setEnabled(hintsLeft > 0);
}

} // namespace quorbix
