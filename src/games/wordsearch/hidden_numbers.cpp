#include "games/wordsearch/hidden_numbers.hpp"

#include <set>

namespace quorbix {

namespace {

constexpr std::string_view digitsInUse = "12345678";
constexpr int numbersMade = 1000;
constexpr int startingPoints = 350;
constexpr SearchGridRules gridRules{.puzzleSize = 9, .puzzleSizeY = 9, .wordLimit = 16};
constexpr SearchBoardRules boardRules{.top = 236,
                                      .spacing = 42,
                                      .letterSize = 34,
                                      .outlineSize = 30,
                                      .ends = SearchLineEnds::Square,
                                      .ink = theme::white,
                                      .sheet = theme::well,
                                      .chequer = theme::white.faded(0.09)};

constexpr SearchTextList::Rules listRules{.area = band(92, 132, 4),
                                          .lines = 4,
                                          .text = {20, theme::white},
                                          .plate = theme::glass,
                                          .marker = theme::right,
                                          .strokeName = "CrossLineHidden"};

constexpr Rect titleBox = band(58, 32);
constexpr Rect readingBox = band(632, 76, 5);

} // namespace

HiddenNumbers::HiddenNumbers(Node& parent, AppShell& appShell, DigitSearchRules gameRules)
    : GameClip{parent, appShell}, rules{gameRules} {
    addBackdrop(*this, rules.backdrop).setName("bc");
    addExit().onPress([this] { leaveToMenu(); });
    add<Label>("mcT", titleBox, std::string{entry.title}, TextStyle{20, theme::gold});
    bonus = add<SearchBonus>(SearchBonus::Rules{.start = startingPoints, .period = rules.tick});
    if (getRelax()) {
        bonus->stop();
        bonus->setText("-");
    }

    const SearchReading::Look look{
        .ink = theme::white, .hollow = theme::glass, .promptInk = theme::white, .prompt = rules.instruction};
    auto& field = add<SearchReading>(readingBox, look);
    field.setText(std::string{rules.instruction});
    engine = add<WordSearchEngine>(*this, SearchGrid{gridRules, generateNumbers(), random(), digitsInUse}, boardRules,
                                   boardEvents(field));

    std::vector<std::string> listed = engine->grid.usedTexts();
    for (std::string& target : listed) target = valueOf(target);
    list = add<SearchTextList>(listed, listRules);
}

std::string HiddenNumbers::valueOf(const std::string& digits) const {
    if (!rules.addsUp) return digits;
    int sum = 0;
    for (const char digit : digits) sum += digit - '0';
    return std::to_string(sum);
}

std::vector<std::string> HiddenNumbers::generateNumbers() const {
    std::vector<std::string> targets;
    std::set<std::string> values;
    std::size_t kept = 0;
    for (int made = 0; made < numbersMade && kept < gridRules.wordLimit; ++made) {
        std::string number(static_cast<std::size_t>(rules.fewestDigits + random().between(0, 2)), ' ');
        for (char& digit : number) digit = random().pick(digitsInUse);

        const bool isNew = values.insert(valueOf(number)).second;
        if (isNew) targets.push_back(number);
        // A sum that came before is drawn anew, but a number that came before leaves the list one short.
        if (isNew || !rules.addsUp) ++kept;
    }
    return targets;
}

SearchEvents HiddenNumbers::boardEvents(SearchReading& field) {
    SearchEvents events = field.boardEvents();
    events.read = [this, &field](const std::string& reading) {
        field.setText(valueOf(reading));
        if (!rules.addsUp) list->point(reading);
    };
    events.accepts = [this](const std::string& reading, const std::string& target) {
        return reading.size() > 1 && valueOf(reading) == valueOf(target);
    };
    events.found = [this](const std::string& target, Card& keptLine) { foundWord(target, keptLine); };
    return events;
}

void HiddenNumbers::foundWord(const std::string& target, const Card& keptLine) {
    playSound(Sound::ComboSound, 3);
    list->strikeOut(valueOf(target), keptLine);
    if (!engine->isComplete()) return;
    shell.soundComplete = true;
    handOver(bonus->limit());
}

} // namespace quorbix
