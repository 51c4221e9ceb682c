/*
 * Carries the games in which forms of a word are typed. After the intro, nextWord() draws a row,
 * and the derived class builds its boxes and names the one being typed into. Keys, COPY and
 * erasing all change that box through edit(). The check button moves between judging and the next
 * word, or ends the game. A bonus falls with the clock while a word is open, and a derived class
 * collects it with takeBonus().
 */
#include "games/grammar/typed_forms.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Score firstBonus = 60;
constexpr Millis introTime = 750ms;
constexpr double bonusRise = 15;
constexpr Millis bonusRiseTime = 200ms;
constexpr Millis keyGlowTime = 15 * frameTime;

constexpr Rect wordBox = band(106, 138);
// Centred on the lower edge of the word's card, so 15 of its 30 lie above the edge and 15 below.
constexpr Rect bonusBox = Rect::around({wordBox.centre().x, wordBox.bottom()}, {84, 30});
constexpr Rect actionsBox = band(440, 58);
constexpr Rect copyBox = actionsBox.leftPart(120);
// Takes what the copy button and one gap leave of the row.
constexpr Rect checkBox = actionsBox.rightPart(actionsBox.width - copyBox.width - theme::gap);
constexpr Point pointsPlace{330, wordBox.bottom() + 10};

struct Caption {
    const char* text;
    const char* icon;
};

/// In the order of `TypedForms::Face`.
constexpr std::array checkCaptions{Caption{"CHECK", "check"}, Caption{"NEXT", "arrow_forward"},
                                   Caption{"FINISH", "flag"}};

} // namespace

TypedForms::TypedForms(Node& parent, AppShell& appShell, const Rules& settings)
    : GameClip{parent, appShell}, rows{library().table(settings.table), random()}, rules{settings},
      mc{addBackdrop(*this, colors()).add<Card>("mc", wordBox, CardStyle::flat(theme::white))},
      tfWord{mc.add<Label>("tf_word", mc.bounds().inset(16, 26).bottomPart(64), "", TextStyle{42})},
      wordShaker{mc.add<Shaker>()}, tfScore{add<Pill>("tf_score", top_bar::score, Icon{getRelax() ? "tag" : "star"})},
      tfLimit{add<Clock>("tf_limit", rules.limit)}, btnCheck{add<Button>("btnCheck", checkBox, buttons::primary, "")} {
    mc.add<Label>("tff", mc.bounds().inset(16, 18).topPart(26), std::string{rules.caption},
                  TextStyle{16, theme::mutedInk});
    tfScore.setNumber(0);
    tfLimit.setVisible(!getRelax());
    if (getRelax()) add<Button>("mcPractice", top_bar::clock, buttons::pill.sized(16), "RELAX", Icon{"spa"});

    addExit("btnOver").onPress([this] { endGame(); });
    btnCheck.onPress([this] { pressCheck(); });
    // The word on show is in capitals, so the copy is too, as the boxes require.
    add<Button>("btnSame", copyBox, buttons::glass, "COPY", Icon{"content_copy"}).onPress([this] {
        edit(tfWord.text());
    });
    addKeys();
}

void TypedForms::addKeys() {
    // The view of the letter lasts only for this call; writeChar() makes a string of it.
    const auto onLetter = [this](char letter) { writeChar(keyboard->key(letter), {&letter, 1}); };
    keyboard = add<Keyboard>(onLetter, Keyboard::standardBox, rules.charkeys);
    Button& blank = keyboard->addBlankKey();
    // Adds no letter, so the key only clicks and glows.
    blank.onPress([this, &blank] { writeChar(blank, ""); });
    keyboard->addEraseKey([this] {
        const std::string& text = answer->typed();
        // Erasing an empty answer leaves it empty.
        edit(text.empty() ? "" : text.substr(0, text.size() - 1));
    });
}

// To be called by the derived constructor, since the first word needs that class's initWord() and
// members.
void TypedForms::start() {
    playIntro(introTime, [this] {
        nextWord();
        if (!getRelax()) every(1s, [this] { countdown(); });
    });
}

void TypedForms::nextWord() {
    // Tested before the count goes up, so only the first word gets the first bonus. counter()
    // below relies on the raised count.
    bonusScore = wordsShown == 0 ? firstBonus : rules.laterBonus;
    ++wordsShown;
    // takeBonus() moves and hides the pill, so each word gets a fresh one.
    tfCurrent.replace(add<Pill>("tf_current", bonusBox, Icon{"bolt"}, buttons::badge.sized(17)));
    tfCurrent->setNumber(bonusScore);
    tfCurrent->setVisible(!getRelax());
    if (getRelax()) tfScore.setText(counter());

    setFace(Face::Check);
    // The old boxes go before initWord() fills the new node, and initWord() must point the answer
    // at one of the new ones for the line that follows it.
    boxes.replace(add("boxes"));
    tfWord.setText(toUpper(initWord(rows.draw())));
    answer->wear(FormBox::Look::Active);
    wordShaker.shake(shakeFrames, shakeAmount);
}

void TypedForms::writeChar(Button& key, std::string_view letter) {
    // edit() tests this too, but without the test here a key would glow while typing is closed.
    if (!allow()) return;
    edit(answer->typed() + std::string{letter});
    auto& glow = key.add<Card>("glow", key.face(), CardStyle::flat(theme::action.faded(0.5), theme::tileCorner));
    glow.tween({.alpha = 0}, keyGlowTime, Ease::Linear, [&glow] { glow.remove(); });
}

void TypedForms::edit(std::string text) {
    if (!allow()) return;
    playSound(Sound::clickSound);
    answer->setTyped(std::move(text));
}

void TypedForms::pressCheck() {
    if (face == Face::End) return endGame();
    if (face == Face::Next) return nextWord();
    // Comes before the check, because checkResult() may set the End face, which this would
    // otherwise overwrite.
    setFace(Face::Next);
    checkResult();
}

void TypedForms::setFace(Face next) {
    face = next;
    const Caption& caption = checkCaptions.at(static_cast<std::size_t>(face));
    btnCheck.setText(caption.text);
    btnCheck.setIcon({caption.icon});
}

void TypedForms::award(Score gain) {
    // The total stops at zero: 3 points and a loss of 5 give 0, though the floating number still
    // shows the full loss.
    setScore(std::max<Score>(score() + gain, 0));
    // In relax mode the score's pill holds the word counter, which a score must not replace.
    if (getRelax()) return;
    tfScore.setNumber(score());
    floatPoints(*this, pointsPlace, gain);
}

Score TypedForms::takeBonus() {
    tfCurrent->tween({.y = bonusBox.y - bonusRise}, bonusRiseTime, Ease::Linear, [this] { tfCurrent->hide(); });
    // The bonus as it stands now: 60 less 12 seconds gives 48 for a first word.
    return bonusScore;
}

void TypedForms::countdown() {
    // While typing is closed, neither the time nor the bonus runs down.
    if (!allow()) return;
    tfLimit.extend(-1s);
    bonusScore = std::max<Score>(bonusScore - 1, 0);
    tfCurrent->setNumber(bonusScore);
    if (tfLimit.time() == 0s) endGame();
}

} // namespace quorbix
