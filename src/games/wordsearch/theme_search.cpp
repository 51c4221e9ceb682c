/*
 * Builds a single board on a drawn theme and adds up its score. Finding a word adds 25 points and
 * floats them from the middle of its kept line, while readOutInTitle ties the title label to the
 * board's other events. When the board reports its bonus, the points so far and that bonus are
 * handed over together.
 */
#include "games/wordsearch/theme_search.hpp"

#include "games/wordsearch/hinted_board.hpp"
#include "games/wordsearch/search_reading.hpp"
#include "games/wordsearch/search_themes.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr Score wordPoints = 25;
constexpr SearchGridRules gridRules{.puzzleSize = 9, .puzzleSizeY = 11, .wordLimit = 12};
constexpr HintedSearchBoard::Rules boardRules{
    .board = classicSearchBoard, .list = {.area = band(96, 124, 10)}, .bonus = {.start = 300, .period = 1s}};
constexpr double headHeight = 92;
constexpr Rect titleBox = band(57, 30);

} // namespace

ThemeSearch::ThemeSearch(Node& parent, AppShell& appShell) : GameClip{parent, appShell} {
    const SearchTheme topic = drawSearchTheme(shell);
    addHeader(*this, colors(), headHeight);
    addExit().onPress([this] { handOver(); });
    addScorePill();

    SearchEvents events = readOutInTitle(add<Label>("tf_name", titleBox, topic.title, TextStyle{20, theme::white}));
    // Set before the events are moved into the board; the other handlers stay as readOutInTitle
    // made them.
    events.found = [this](const std::string&, Card& keptLine) {
        addScore(wordPoints);
        floatPoints(*this, keptLine.centre(), wordPoints);
    };
    add<HintedSearchBoard>(*this, dealFullGrid(gridRules, topic, random()), boardRules, std::move(events),
                           [this](int bonus) {
                               playSound(Sound::Closed, 2);
                               handOver(score() + bonus);
                           });
}

} // namespace quorbix
