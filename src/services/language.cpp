/*
 * Reads the languages from the library's table, keeps the chosen one as a number in the store
 * "language", and shows it as a flag or among a set of buttons. LanguageFlag opens a picker that
 * holds LanguageButtons. A tap there stores the number first and calls back afterwards, so that
 * the flag, redrawn through currentLang, finds the new choice.
 */
#include "services/language.hpp"

#include "services/panel_parts.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr CardStyle plainStyle = CardStyle::raised(theme::white, 14).withInset(3);
constexpr CardStyle chosenStyle{theme::yellowTile, 14, 3, theme::actionLip, theme::ink, 3};
constexpr double leastNamedWidth = 120;

// A language's number is the place of its row in the table, so a change in the order of the rows
// changes what a stored number means. The first two cells are required; the flag may be missing
// and is then empty.
std::vector<GameLanguage> languagesOf(const Library& library) {
    std::vector<GameLanguage> languages;
    for (const Row& row : library.table("shell/languages")) {
        languages.push_back(
            {static_cast<int>(languages.size()) + 1, row.at(0), row.at(1), row.size() > 2 ? row[2] : ""});
    }
    return languages;
}

void addFlag(Node& parent, Rect box, const GameLanguage& language) {
    // Without a flag, the start of the name stands in for it, such as "LAT" for "Latin".
    if (language.flag.empty()) {
        const ButtonStyle badge{CardStyle::flat(theme::action, 5), theme::ink, theme::smallestText};
        parent.add<Button>("flags", box.centred({34, 23}), badge, toUpper(firstCharacters(language.name, 3)));
    } else {
        parent.add<Picture>("flags", box.centred({32, 32}), language.flag);
    }
}

} // namespace

GameLanguage currentLang(AppShell& shell) {
    const std::vector<GameLanguage> languages = languagesOf(shell.library);
    return languages.at(shell.store("language").numberWithin("currentLang", 1, static_cast<int>(languages.size()), 1) -
                        1);
}

std::string getLetterRuss(Random& random) {
    // These letters take two bytes each in UTF-8, so the string is split into characters before
    // one is picked. Ё and Ъ are not among the 31.
    const std::vector<std::string> letters = characters("ЯШЕРТЫУИОПЮЩЭАСДФГЧЙКЛЬЖЗХЦВБНМ");
    return random.pick(letters);
}

LanguageButtons::LanguageButtons(Node& parent, AppShell& appShell, GridLayout grid, const Action& onChoice)
    : Node{parent, "languages"} {
    for (const GameLanguage& language : languagesOf(appShell.library)) {
        auto& card = add<Card>(numbered("btn", language.number), grid.box(language.number - 1), plainStyle);
        const Rect face = card.face();
        // At a width of 120 the flag takes 54 and leaves 66 for the name. A narrower face goes to
        // the flag alone.
        const bool isNamed = face.width >= leastNamedWidth;
        addFlag(card, isNamed ? face.leftPart(54) : face, language);
        if (isNamed) {
            card.add<Label>("label", face.rightPart(face.width - 54), language.name,
                            TextStyle{16, theme::ink, Align::Left});
        }
        card.onPress([this, &store = appShell.store("language"), number = language.number, onChoice] {
            store.set("currentLang", number);
            store.flush();
            initLang(number);
            // This comes last because it may remove these buttons, as the picker's callback does.
            // It is called without a check, so it has to hold a function.
            onChoice();
        });
        cards.push_back(&card);
    }
    initLang(currentLang(appShell).number);
}

void LanguageButtons::initLang(int chosen) {
    for (Card* card : cards) {
        // The cards were added in the order of the numbers, so number 3 is at index 2.
        const bool isChosen = card == cards.at(chosen - 1);
        card->setCardStyle(isChosen ? chosenStyle : plainStyle);
        card->setLook(isChosen ? "chosen" : "normal");
    }
}

LanguageFlag::LanguageFlag(Node& parent, AppShell& appShell, Rect box, Action whenChosen)
    : Card{parent, "mcLang", box, buttons::glass.card}, shell{appShell}, onChoice{std::move(whenChosen)} {
    initFlag();
    onPress([this] { setLang(); });
}

void LanguageFlag::initFlag() {
    const GameLanguage language = currentLang(shell);
    // initFlag runs again after a choice; without this the new flag would join the old one.
    removeChildren();
    addFlag(*this, face(), language);
    setLook(language.code);
}

void LanguageFlag::setLang() {
    auto& picker = parent()->add<Panel>("picker");
    picker.addHeading("LANGUAGE OF THE WORDS", "btnExit", [&picker] { picker.remove(); });
    const Rect room = picker.sheet.bounds().bottomPart(Panel::fullSize.height - Panel::headingHeight).inset(10);
    picker.sheet.add<LanguageButtons>(shell, GridLayout{room, 2, 11}, [this, &picker] {
        picker.remove();
        initFlag();
        if (onChoice) onChoice();
    });
}

} // namespace quorbix
