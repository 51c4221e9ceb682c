/*
 * Keeps the typed letters apart from what the label displays, so that judging reads the full
 * answer while the label may show only its end or, later, the expected form. The owner sets the
 * text and the look, then calls judge() and, if wanted, reveal(). Both put their mark in the same
 * slot, so a later mark takes the place of an earlier one.
 */
#include "games/grammar/form_box.hpp"

#include "games/grammar/lasting_mark.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr double captionHeight = 18;
constexpr double markRoom = 52;
/// Of a longer answer, only the end shows.
constexpr std::size_t mostLettersShown = 20;

struct Face {
    const char* name;
    Color color;
};

/// In the order of `FormBox::Look`.
constexpr std::array faces{Face{"idle", Color{0xDCE1F7}}, Face{"active", theme::white}, Face{"right", theme::greenTile},
                           Face{"wrong", theme::pinkTile}};

} // namespace

FormBox::FormBox(Node& parent, const std::string& suffix, Rect box, std::string caption, std::string_view cell)
    : Card{parent, "answer" + suffix, box}, markName{"mcTick" + suffix}, expected{toUpper(cell)},
      tfCaption{add<Label>("caption", face().inset(markRoom, 7).topPart(captionHeight), std::move(caption),
                           TextStyle{13, theme::ink.faded(0.8)})},
      tfWord{add<Label>("tf_word", face().inset(markRoom, 4).bottomPart(face().height - captionHeight - 10), "",
                        TextStyle{30})} {
    wear(Look::Idle);
}

// Needs capitals, since the constructor puts the expected forms in capitals. Of 23 letters, the
// label shows those from index 3 on.
void FormBox::setTyped(std::string capitals) {
    letters = std::move(capitals);
    tfWord.setText(letters.substr(letters.size() - std::min(letters.size(), mostLettersShown)));
}

void FormBox::wear(Look look) {
    const Face& next = faces.at(static_cast<std::size_t>(look));
    CardStyle card = CardStyle::raised(next.color);
    if (look == Look::Active) card.outline = card.lipColor = theme::action;
    setCardStyle(card);
    setLook(next.name);
}

// The whole answer must equal one alternative: for a cell "ox/oxen", OXEN counts and OX/OXEN does
// not.
bool FormBox::isRight() const { return std::ranges::count(split(expected, "/"), letters) > 0; }

bool FormBox::judge() {
    showMark(isRight());
    return isRight();
}

bool FormBox::reveal() {
    if (std::exchange(revealed, true)) return false;
    tfWord.setText(expected);
    // The reveal leaves the typed letters as they were, so this still judges the player's own
    // answer.
    if (!isRight()) showMark(true);
    return true;
}

void FormBox::showMark(bool isTick) {
    mark.replace(addLastingMark(*this, markName, face().rightPart(markRoom + 6).centre(), isTick));
}

} // namespace quorbix
