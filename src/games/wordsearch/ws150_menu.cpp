/*
 * Shows one page of level cards, with switches above and page buttons below. The state lives in
 * the game's record: switches and page buttons change it there first, and the screen is then drawn
 * from it. Turning a page rebuilds just the cards through initLevels, while a switch has the game
 * set up a whole new menu, since colours and captions are fixed when their nodes are made. A tap
 * on a card starts its level.
 */
#include "games/wordsearch/ws150_menu.hpp"

#include "services/leaderboard.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

// Covers the switches, which end at 68 + 44 = 112; the cards follow at 132 and end at 652, just
// above the pager at 658.
constexpr double headHeight = 124;
constexpr Rect switchesBox = band(68, 44, 12);
// Three columns by five rows give 15 boxes, and levelsPerPage must not ask for more.
constexpr GridLayout cardsGrid{band(132, 520, 8), 3, 5};
constexpr Rect pagerBox = band(658, 52, 12);
constexpr double pageButtonWidth = 117;
constexpr Color darkPageInk{0x00CC99};
constexpr double relaxedAlpha = 0.3;

constexpr std::size_t marqueeLength = 13;
constexpr Millis marqueePeriod = 500ms;

// Slides a window of 13 over a longer title, one step each half second; the full title stands
// until the first tick. A length of 16 has the starts 0 to 3, as (3 + 1) % 4 goes back to 0. The
// start is held by a shared_ptr so that it lasts from tick to tick.
void startMarquee(Label& field) {
    const std::string title = field.text();
    if (title.size() <= marqueeLength) return;
    field.every(marqueePeriod, [&field, title, from = std::make_shared<std::size_t>(0)] {
        field.setText(title.substr(*from, marqueeLength));
        *from = (*from + 1) % (title.size() - marqueeLength + 1);
    });
}

class LevelCard final : public Card {
public:
    // The level counts from 1 through the whole game, the place from 0 on this page.
    LevelCard(Node& parent, Ws150& game, int level, int place)
        : Card{parent, numbered("b", place + 1), cardsGrid.box(place)} {
        const bool isFinished = game.record.isFinished(level);
        const SearchPalette palette = isFinished ? finishedPalette : game.palette();
        setCardStyle(CardStyle::raised(palette.card, 14).withInset(4));
        setLook(isFinished ? "finished" : "new");

        const bool showsBest = !game.record.isRelaxed();
        const Rect room = face().inset(5, 7);
        // Without a best bonus below them, number and title move to the middle.
        const Rect heading = showsBest ? room.topPart(headingHeight) : room.centred({room.width, headingHeight});
        add<Label>("tf_level", heading.topPart(30), numbered("#", level), TextStyle{22, palette.ink});
        startMarquee(
            add<Label>("tf_cat", heading.bottomPart(20), game.categoryOf(level).title, TextStyle{13, palette.ink}));
        auto& best = add<Pill>("tf_best", room.bottomPart(24), Icon{showsBest ? "star" : ""},
                               buttons::bare.sized(14).inked(palette.mutedInk));
        if (showsBest) best.setNumber(game.record.bestBonus(level));
        if (isFinished) add<IconView>("done", room.topPart(18).rightPart(18), Icon{"check_circle"}, theme::right);
        onPress([&game, level] { game.startLevel(level); });
    }

private:
    static constexpr double headingHeight = 53;
    static constexpr SearchPalette finishedPalette{.card = theme::greenTile, .ink = theme::ink, .mutedInk = theme::ink};
};

} // namespace

Ws150Menu::Ws150Menu(Node& parent, Ws150& holder)
    : Node{parent, "ws"}, game{holder}, cards{add("holder")},
      tfPage{add<Label>("tf_page", pagerBox, "", TextStyle{20, game.record.isDark() ? darkPageInk : theme::ink})},
      btnPrev{addPageButton("btnPrev", pagerBox.leftPart(pageButtonWidth), {"chevron_left"}, -1)},
      btnNext{addPageButton("btnNext", pagerBox.rightPart(pageButtonWidth), {"chevron_right"}, 1)} {
    // Added after the cards and the pager, so it is lowered to lie behind them.
    Node& background = add();
    game.addBackground(background, headHeight);
    background.lower();

    add<Button>("btnExit", top_bar::exit, buttons::glass, Icon{"close"}).onPress([this] { game.leaveToMenu(); });
    add<Pill>("tf_overall", top_bar::middle, Icon{"emoji_events"}).setText(numbered("OVERALL: ", game.record.total()));
    addSwitches();
    initLevels();
}

void Ws150Menu::addSwitches() {
    const std::vector<Rect> places = rowOf(3, switchesBox, 8);
    const ButtonStyle style = buttons::glass.sized(13);
    // Makes the handler for one switch from a member function of the store. The inner lambda holds
    // copies of this and toggle, as it outlives the call.
    const auto switching = [this](void (Ws150Store::*toggle)()) {
        return [this, toggle] {
            playSearchClick(game);
            (game.record.*toggle)();
            game.showLevels();
        };
    };

    const bool isDark = game.record.isDark();
    add<Button>("btnLight", places[0], style, isDark ? "DARK" : "LIGHT", Icon{isDark ? "dark_mode" : "light_mode"})
        .onPress(switching(&Ws150Store::switchBackground));

    const bool isRelaxed = game.record.isRelaxed();
    auto& btnRelax = add<Card>("btnRelax", places[1], style.card);
    btnRelax.setAlpha(isRelaxed ? relaxedAlpha : 1);
    btnRelax.onPress(switching(&Ws150Store::switchRelax));
    // The caption lies over the button, so that it can be read while that is dimmed.
    add<Button>("relaxCaption", places[1], buttons::bare.sized(style.textSize).inked(style.ink),
                isRelaxed ? "NO BONUS" : "BONUS", Icon{isRelaxed ? "spa" : "timer"});

    add<Button>("btnRes100", places[2], style, "SCORES", Icon{"leaderboard"}).onPress([this] {
        showRes(game.shell, Game::WordSearch150);
    });
}

Button& Ws150Menu::addPageButton(std::string name, Rect box, Icon icon, int step) {
    auto& button = add<Button>(std::move(name), box, game.palette().button(), icon);
    // Does not check the range itself: initLevels hides the button that would lead before page 1
    // or past the last.
    button.onPress([this, step] {
        playSearchClick(game);
        game.record.setPage(game.record.page() + step);
        initLevels();
    });
    return button;
}

void Ws150Menu::initLevels() {
    const int page = game.record.page();
    btnPrev.setVisible(page > 1);
    btnNext.setVisible(page < Ws150Store::totalPages);
    tfPage.setText(fmt::format("{}/{}", page, Ws150Store::totalPages));

    cards.removeChildren();
    for (int place = 0; place < Ws150Store::levelsPerPage; ++place) {
        // With 15 to a page, the first card of page 2 gets level 1 * 15 + 0 + 1 = 16.
        cards.add<LevelCard>(game, (page - 1) * Ws150Store::levelsPerPage + place + 1, place);
    }
}

} // namespace quorbix
