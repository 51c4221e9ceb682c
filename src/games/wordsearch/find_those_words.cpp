#include "games/wordsearch/find_those_words.hpp"

#include "games/wordsearch/search_end_panel.hpp"
#include "ui/banners.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int firstLevel = 41;
constexpr int maxLevels = 40;
constexpr int lastLevel = firstLevel + maxLevels - 1;
constexpr std::string_view saveKey = "saved3";

constexpr SearchGridRules gridRules{.puzzleSize = 7, .puzzleSizeY = 7, .wordLimit = 4};
constexpr std::size_t lengthLimit = 7;
constexpr int wordBonus = 25;
constexpr Score levelPoints = 50;
constexpr Millis bannerTime = 35 * frameTime;
constexpr Millis popupTime = 19 * frameTime;

constexpr double headHeight = 104;
constexpr Rect captionsBox = band(62, 34);
constexpr Size slotSize{26, 34};
constexpr Rect readingBox = band(590, 56, 12);
constexpr HintedSearchBoard::Rules boardRules{
    .board = {.top = 220, .spacing = 50, .letterSize = 28, .outlineSize = 30, .takeByDrag = true, .ink = Color{0}},
    .list = {.area = band(110, 98, 10),
             .tile = slotSize,
             .tileGap = 2,
             .leastEntryWidth = slotSize.width * lengthLimit,
             .showsInitialsOnly = true,
             .foundAlpha = 0.2,
             .firstDelay = 1s,
             .nextDelay = 200ms},
    .bonus = {.start = 75, .period = 2s},
    .clicksAsWordsAppear = true,
};

int shownNumber(int level) { return level - firstLevel + 1; }
std::string progressText(int level) { return fmt::format("{}/{}", shownNumber(level), maxLevels); }

} // namespace

FindThoseWords::FindThoseWords(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, saves{shell.store("mavrelS")}, categories{searchCategories(library())} {
    const StoreValue none = listOf(std::array{0, 0});
    saves.defaultGroup({{"saved1", none}, {"saved2", none}, {"saved3", none}, {"saved4", none}});

    addHeader(*this, colors(), headHeight);
    addExit().onPress([this] { leaveToMenu(); });
    addScorePill();

    const std::vector<std::int64_t> saved = saves.intactNumbers(saveKey);
    if (saved.size() == 2 && saved[0] >= firstLevel && saved[0] < lastLevel && saved[1] >= 0) {
        offerSave(static_cast<int>(saved[0]), saved[1]);
    } else {
        startLevel(firstLevel);
    }
}

void FindThoseWords::offerSave(int savedLevel, Score savedScore) {
    const auto load = [this, savedLevel, savedScore] {
        playSearchClick(*this);
        setScore(savedScore);
        startLevel(savedLevel + 1);
    };
    const auto startAnew = [this] {
        playSearchClick(*this);
        save(0, 0);
        startLevel(firstLevel);
    };
    askToResume(*this, "choice", {{"NEXT LEVEL", progressText(savedLevel + 1)}, {"SCORE", std::to_string(savedScore)}},
                load, startAnew, {"btnLoad", "btnNew"});
}

void FindThoseWords::startLevel(int number) {
    level = number;
    view.replace(add("level"));
    const SearchTheme& category = categories.at(static_cast<std::size_t>(level - firstLevel));
    addCaptions(category.title);

    SearchEvents events = reading->boardEvents();
    events.found = [this](const std::string& word, Card& keptLine) { foundWord(word, keptLine); };
    SearchGrid grid{gridRules, initWords(category.words, lengthLimit, random()), random()};
    board = view->add<HintedSearchBoard>(*this, std::move(grid), boardRules, std::move(events),
                                         [this](int bonus) { completeLevel(bonus); });
    view->add<RoundBanner>("LEVEL " + progressText(level), bannerTime);
}

void FindThoseWords::addCaptions(const std::string& title) {
    constexpr double sideWidth = 68;
    view->add<Label>("tf_level", captionsBox.leftPart(sideWidth), progressText(level),
                     TextStyle{15, theme::white, Align::Left});
    view->add<Label>("tf_diff", captionsBox.rightPart(sideWidth), "MEDIUM", TextStyle{13, theme::white, Align::Right});
    tfName = view->add<Label>("tf_name", captionsBox.inset(sideWidth, 0), title, TextStyle{22, theme::white});
    reading = view->add<SearchReading>(readingBox, SearchReading::Look{});
}

void FindThoseWords::foundWord(const std::string& word, const Card& keptLine) {
    board->bonus.change(wordBonus);
    floatPoints(*view, keptLine.centre(), wordBonus);
    auto& popup = view->add<Button>("mcEfekt", readingBox, buttons::right.sized(26), word, Icon{"check"});
    popIn(popup);
    popup.after(popupTime, [&popup] { popup.remove(); });
    if (board->isComplete()) addScore(levelPoints);
}

void FindThoseWords::completeLevel(int bonus) {
    playSound(Sound::ComboSound, 2);
    reading->setText("COMPLETE");
    tfName->setText("");
    addScore(bonus);

    SearchEndPanel::Content content{.title = "GAME",
                                    .note = "COMPLETE",
                                    .scoreText = std::to_string(score()),
                                    .toSubmit = score(),
                                    .exitMenu = [this] { leaveToMenu(); }};
    if (level == lastLevel) {
        shell.stopAllSounds();
        playSound(Sound::konecSound);
    } else {
        save(level, score());
        content.title = fmt::format("LEVEL {}", shownNumber(level));
        content.goNext = [this] { startLevel(level + 1); };
    }
    view->add<SearchEndPanel>(*this, content);
}

void FindThoseWords::save(int doneLevel, Score total) {
    saves.set(saveKey, listOf(std::array<Score, 2>{doneLevel, total}));
    saves.flush();
}

} // namespace quorbix
