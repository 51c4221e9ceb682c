/*
 * Shows either the menu of levels or one level in a single view, both reading from the record of
 * results and switches. A Level deals a board from its category and lays the chosen palette over
 * the fixed rules. When the board is done, endGame saves the bonus, shows the end panel and saves
 * the game with the new total; the panel's buttons lead back into startLevel or showLevels.
 */
#include "games/wordsearch/ws150.hpp"

#include "games/wordsearch/hinted_board.hpp"
#include "games/wordsearch/search_reading.hpp"
#include "games/wordsearch/ws150_menu.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr SearchGridRules gridRules{.puzzleSize = 9, .puzzleSizeY = 11, .wordLimit = 14};
constexpr std::size_t lengthLimit = 9;
constexpr HintedSearchBoard::Rules lightRules{
    .board = classicSearchBoard,
    .list = {.area = band(72, 146, 10)},
    .bonus = {.start = 100, .period = 2s, .box = {284, top_bar::clock.y, 104, top_bar::clock.height}},
};
// Ends at 64 + 212 = 276, short of the bonus box that begins at 284.
constexpr Rect titleBox{64, 10, 212, 28};

class Level final : public Node {
public:
    Level(Node& parent, Ws150& holder, int number) : Node{parent, "level"}, game{holder}, level{number} {
        const SearchTheme& category = game.categoryOf(level);
        game.addBackground(*this, top_bar::height);
        add<Button>("btnExit", top_bar::exit, buttons::glass, Icon{"arrow_back"}).onPress([this] {
            game.showLevels();
        });
        tfName = add<Label>("tf_name", titleBox, cutTitle(category.title, "..."), TextStyle{20, theme::white});
        add<Label>("tf_level", titleBox.topPart(18).moved({0, titleBox.height}),
                   fmt::format("{}/{}", level, Ws150Store::maxLevel), TextStyle{14, theme::white});

        // A copy, because the sheet and ink depend on a choice made at run time.
        HintedSearchBoard::Rules rules = lightRules;
        rules.board.sheet = game.palette().card;
        if (game.record.isDark()) rules.board.ink = theme::white;
        SearchGrid grid{gridRules, initWords(category.words, lengthLimit, random()), random()};
        auto& board = add<HintedSearchBoard>(game, std::move(grid), rules, readOutInTitle(*tfName),
                                             [this](int bonus) { endGame(bonus); });
        // Hidden, not removed: the board still calls endGame with a bonus, which the panel then
        // leaves unmentioned.
        board.bonus.setVisible(!game.record.isRelaxed());
    }

private:
    void endGame(int bonus) {
        game.playSound(Sound::Closed, 2);
        tfName->setText("COMPLETE");
        // Comes before the panel, whose content reads the total and has to see this level in it.
        game.record.saveDone(level, bonus);
        add<SearchEndPanel>(game, panelContent(bonus)).pulse();
        game.shell.saveGame(game.record.total(), Game::WordSearch150);
    }

    // When relaxed, the score is a dash and nothing is offered for submitting; after the last
    // level the total is shown even so. goNext is left unset there, as level + 1 would lie past
    // maxLevel.
    SearchEndPanel::Content panelContent(int bonus) const {
        const bool isLast = level == Ws150Store::maxLevel;
        const bool isRelaxed = game.record.isRelaxed();
        const Score total = game.record.total();
        SearchEndPanel::Content content{
            .title = isRelaxed ? "LEVEL COMPLETE" : "WELL DONE!",
            .note = isRelaxed ? game.categoryOf(level).title : fmt::format("BONUS +{}", bonus),
            .scoreText = isRelaxed && !isLast ? "-" : std::to_string(total),
            .goAgain = [this] { game.startLevel(level); },
            .exitMenu = [this] { game.showLevels(); },
            .palette = game.palette(),
        };
        if (!isRelaxed) content.toSubmit = total;
        if (isLast) {
            content.title = "GAME COMPLETE";
        } else {
            content.goNext = [this] { game.startLevel(level + 1); };
        }
        return content;
    }

    Ws150& game;
    int level;
    Ref<Label> tfName;
};

} // namespace

Ws150::Ws150(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, record{shell.store("ws5sssssasa")}, categories{searchCategories(library())} {
    // Needs the record and the categories, which the menu reads as it is built.
    showLevels();
}

void Ws150::addBackground(Node& host, double headHeight) const {
    auto& bc = host.add<Card>("bc", host.bounds(), CardStyle::flat(palette().paper, 0));
    bc.setLook(record.isDark() ? "dark" : "light");
    bc.add<Card>("head", bc.bounds().topPart(headHeight), CardStyle::flat(colors(), {0, 24}));
}

void Ws150::showLevels() {
    showMute(true);
    view.replace(add<Ws150Menu>(*this));
}

void Ws150::startLevel(int level) {
    showMute(false);
    view.replace(add<Level>(*this, level));
}

} // namespace quorbix
