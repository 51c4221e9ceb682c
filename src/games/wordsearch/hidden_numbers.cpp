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
                                      .sheet = theme::well};

constexpr Rect titleBox = band(60, 32);
constexpr Rect listBox = band(96, 126, 10);
constexpr Rect readingBox = band(634, 72, 5);

} // namespace

HiddenNumbers::HiddenNumbers(Node& parent, AppShell& appShell, DigitSearchRules gameRules)
    : GameClip{parent, appShell}, rules{gameRules} {
    addBackdrop(*this, rules.backdrop).setName("bc");
    addExit().onPress([this] { leaveToMenu(); });
    add<Label>("mcT", titleBox, std::string{entry.title}, TextStyle{20, theme::gold});
    bonus = add<SearchBonus>(SearchBonus::Rules{
        .start = startingPoints, .period = rules.tick, .box = top_bar::middle.centred(top_bar::clock.size())});
    if (getRelax()) {
        bonus->stop();
        bonus->setText("-");
    }

    Label& tfRes = addReadingField(*this, readingBox, theme::white, theme::glass);
    tfRes.setText(std::string{rules.instruction});
    engine = add<WordSearchEngine>(*this, SearchGrid{gridRules, generateNumbers(), random(), digitsInUse}, boardRules,
                                   boardEvents(tfRes));

    std::vector<std::string> listed = engine->grid.usedTexts();
    for (std::string& target : listed) target = valueOf(target);
    list = add<SearchTextList>(listed, listBox, 4, TextStyle{20, theme::white}, theme::ink.faded(0.6));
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

SearchEvents HiddenNumbers::boardEvents(Label& tfRes) {
    SearchEvents events = readOutIn(tfRes);
    events.read = [this, &tfRes](const std::string& reading) {
        tfRes.setText(valueOf(reading));
        if (!rules.addsUp) list->point(reading);
    };
    events.accepts = [this](const std::string& reading, const std::string& target) {
        return reading.size() > 1 && valueOf(reading) == valueOf(target);
    };
    events.found = [this](const std::string& target, Node&) { foundWord(target); };
    return events;
}

void HiddenNumbers::foundWord(const std::string& target) {
    playSound(Sound::ComboSound, 3);
    list->strikeOut(valueOf(target), "CrossLineHidden");
    if (!engine->isComplete()) return;
    shell.soundComplete = true;
    handOver(bonus->limit());
}

} // namespace quorbix
