#include "games/wordsearch/one_by_one.hpp"

#include "games/wordsearch/search_reading.hpp"
#include "games/wordsearch/search_style.hpp"
#include "games/wordsearch/search_themes.hpp"
#include "ui/effects.hpp"
#include "ui/text.hpp"
#include "ui/tile.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr SearchBonus::Rules worthRules{.start = 50, .period = 1s, .least = 10};
constexpr SearchGridRules gridRules{.puzzleSize = 9, .puzzleSizeY = 11, .wordLimit = 10};
constexpr SearchBoardRules boardRules{
    .top = 244, .spacing = 42, .letterSize = 27, .outlineSize = 31, .takeByDrag = true};
constexpr double headHeight = 208;
constexpr Rect titleBox = band(70, 34);
constexpr Rect wordBox = band(112, 70, 10);
constexpr Rect countBox = Rect::around({stageBox.width / 2, headHeight}, {84, 28});
constexpr Size tileSize{56, 64};

} // namespace

OneByOne::OneByOne(Node& parent, AppShell& appShell) : GameClip{parent, appShell} {
    const SearchTheme topic = drawSearchTheme(shell);
    addHeader(*this, colors(), headHeight);
    addExit().onPress([this] { leaveToMenu(); });
    addScorePill();
    worth = add<SearchBonus>(worthRules);
    tfCount = add<Pill>("tf_count", countBox, Icon{}, buttons::badge);
    mcWord = add("mcWord", wordBox);

    SearchEvents events = readOutInTitle(add<Label>("tf_name", titleBox, topic.title, TextStyle{20, theme::white}));
    events.accepts = [this](const std::string& reading, const std::string& word) {
        return reading == word && word == engine->grid.usedWords().front().text;
    };
    events.found = [this](const std::string&, Card& keptLine) { foundWord(keptLine); };
    engine = add<WordSearchEngine>(*this, dealFullGrid(gridRules, topic, random()), boardRules, std::move(events));
    wordCount = engine->grid.usedWords().size();
    showNextWord();
}

void OneByOne::showNextWord() {
    const std::vector<SearchWord>& left = engine->grid.usedWords();
    tfCount->setText(fmt::format("{}/{}", wordCount - left.size() + 1, wordCount));
    worth->restart();

    mcWord->removeChildren();
    const std::vector<std::string> letters = characters(left.at(0).text);
    const std::vector<Rect> places = centredRow(static_cast<int>(letters.size()), tileSize, mcWord->bounds(), 0);
    for (std::size_t i = 0; i < letters.size(); ++i) mcWord->add<Tile>(numbered("tile", i), places[i], letters[i]);
    popIn(*mcWord);
}

void OneByOne::foundWord(const Card& keptLine) {
    addScore(worth->limit());
    floatPoints(*this, keptLine.centre(), worth->limit());
    if (!engine->isComplete()) return showNextWord();

    worth->stop();
    after(searchEndPause, [this] {
        playSound(Sound::Closed, 2);
        handOver();
    });
}

} // namespace quorbix
