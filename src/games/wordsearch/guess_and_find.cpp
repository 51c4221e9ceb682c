#include "games/wordsearch/guess_and_find.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::size_t wordsOffered = 16;
constexpr Score startingScore = 1000;
constexpr Score wordPoints = 25;
constexpr std::array<Score, 3> hintPrices{15, 20, 25};
constexpr Millis slideTime = 100ms;

constexpr SearchGridRules gridRules{.puzzleSize = 10, .puzzleSizeY = 12, .wordLimit = 10, .attemptCap = 1000};
/// The board is measured for a stage 600 wide.
constexpr double boardScale = stageBox.width / 600;
constexpr SearchBoardRules boardRules{.top = 252,
                                      .spacing = 57 * boardScale,
                                      .letterSize = 50 * boardScale,
                                      .outlineSize = 50 * boardScale,
                                      .ends = SearchLineEnds::Square,
                                      .ink = Color{0x111111},
                                      .thirdColor = Color{0x009933}};

constexpr double headHeight = 180;
constexpr Rect definitionBox = band(68, 100, 12);
constexpr Rect hintBox = band(188, 52, 12);

} // namespace

GuessAndFind::GuessAndFind(Node& parent, AppShell& appShell) : GameClip{parent, appShell} {
    shell.store("teblorn2015").defaultGroup({{"bc", 1}});
    addHeader(*this, colors(), headHeight);
    addExit().onRelease([this] { leaveToMenu(); });
    addScorePill().setVisible(!getRelax());
    setScore(startingScore);
    tfCount = add<Pill>("tf_count", top_bar::clock, Icon{"search"});
    mcWord = add<Card>("mcWord", definitionBox);
    tfDef = mcWord->add<Label>("tf_def", mcWord->face().inset(14, 8), "", TextStyle{.size = 19, .wraps = true});
    field = add<SearchReading>(hintBox, SearchReading::Look{});
    addHintPanel();

    engine = add<WordSearchEngine>(*this, dealGrid(), boardRules, boardEvents());
    wordCount = engine->grid.usedWords().size();
    showNewWord();
    if (!getRelax()) every(1s, [this] { countDown(); });
}

SearchGrid GuessAndFind::dealGrid() {
    Table rows = random().shuffled(library().table("common/definitions"));
    rows.resize(wordsOffered);
    std::vector<std::string> wordList;
    for (const Row& row : rows) definitions[wordList.emplace_back(toUpper(row.at(0)))] = toUpper(row.at(1));
    return {gridRules, wordList, random()};
}

SearchEvents GuessAndFind::boardEvents() {
    SearchEvents events = field->boardEvents();
    events.pressed = [this] { mcHint->hide(); };
    events.released = [this] {
        field->setText("");
        mcHint->show();
    };
    events.accepts = [this](const std::string& reading, const std::string& word) {
        return word == asked && reading == asked;
    };
    events.found = [this](const std::string&, Card& keptLine) { foundWord(keptLine); };
    return events;
}

void GuessAndFind::addHintPanel() {
    constexpr double buttonWidth = 92;
    mcHint = add<Card>("mcHint", hintBox);
    const Rect room = mcHint->face().inset(6);
    auto& disc = mcHint->add<Card>("disc", room.leftPart(room.height), CardStyle::flat(theme::blueTile, 12));
    letterCount = disc.add<Label>("tf_count", disc.bounds(), "", TextStyle{19});
    const Rect lineBox{disc.box().right() + 8, room.y, room.width - room.height - buttonWidth - 12, room.height};
    hintLine = mcHint->add<Label>("tf_word", lineBox, "", TextStyle{24});
    const ButtonStyle style{CardStyle::flat(theme::action, 12), theme::ink, 16};
    cc = mcHint->add<Button>("cc", room.rightPart(buttonWidth), style, "HINT", Icon{"lightbulb"});
    mcHint->onPress([this] { addHint(); });
}

void GuessAndFind::showNewWord() {
    const std::vector<SearchWord>& left = engine->grid.usedWords();
    asked = left.at(0).text;
    hintsTaken = 0;
    tfDef->setText(definitions.at(asked));
    tfCount->setText(fmt::format("{}/{}", wordCount - left.size() + 1, wordCount));
    setHint();
}

void GuessAndFind::setHint() {
    std::string line = asked.substr(0, hintsTaken);
    for (std::size_t i = hintsTaken; i < asked.size(); ++i) line += "- ";
    hintLine->setText(line);
    letterCount->setNumber(std::ssize(asked));
    cc->setVisible(hintsTaken < std::min(hintPrices.size(), asked.size()));
}

void GuessAndFind::addHint() {
    if (asked.empty() || !cc->isVisible()) return;
    const Score price = hintPrices.at(hintsTaken++);
    playSound(Sound::HintSound);
    setHint();
    deduct(price);
    if (!getRelax()) floatPoints(*this, cc->boxOnStage().centre(), -price);
}

void GuessAndFind::foundWord(const Card& keptLine) {
    playSound(Sound::ComboSound);
    addScore(wordPoints);
    if (engine->isComplete()) return handOver();

    asked.clear();
    if (!getRelax()) floatPoints(*this, keptLine.centre(), wordPoints);
    scatterDebris(*this, keptLine.centre(), theme::action);
    mcWord->tween({.x = stageBox.width}, slideTime, Ease::Linear, [this] {
        showNewWord();
        mcWord->setPosition({-definitionBox.width, definitionBox.y});
        mcWord->tween({.x = definitionBox.x}, slideTime, Ease::Linear);
    });
}

void GuessAndFind::countDown() {
    addScore(-1);
    if (score() <= 0) handOver();
}

} // namespace quorbix
