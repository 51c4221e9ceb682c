/*
 * Plays up to ten rounds in which the player ticks the rightly spelt words among four and has them
 * judged together. The phase decides what a press means: boxes toggle only while marking, and the
 * button checks or moves on. A round runs from setUpRound() through startLimit(), goCheck(),
 * checkRes() for each box and addBonus() to enableNext(), and goNext() starts another or hands
 * over. In relax mode the clock does not run and no heart is lost.
 */
#include "games/spelling/spelling_check.hpp"

#include "games/spelling/spelling_interlude.hpp"
#include "games/spelling/spelling_widgets.hpp"
#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

// The captions spell out "ten" and "four", so changing either count means rewording them.
constexpr int rounds = 10;
constexpr int boxCount = 4;
constexpr Seconds roundTime = 45s;
constexpr Millis introTime = 45 * frameTime;
constexpr Millis judgingStep = 250ms;
constexpr Millis bonusStep = 5ms;
constexpr Millis lifeBonusStep = 150ms;
constexpr Score rightPoints = 25;
constexpr Score lifePoints = 250;
constexpr double busyAlpha = 0.6;

constexpr double headerHeight = 206;
constexpr Rect infoCard = band(112, 76);
constexpr Rect boxesArea = band(222, 400);
constexpr Rect buttonBox = band(640, 64);

Label& addInfo(Node& parent) {
    auto& card = parent.add<Card>("card", infoCard, CardStyle::flat(theme::white));
    return card.add<Label>("info", card.bounds().inset(16, 8).bottomPart(50), "", TextStyle::sentence(17));
}

} // namespace

/// One word with the player's tick and, once it is judged, the verdict.
class SpellingCheckBox : public Card {
public:
    SpellingCheckBox(Node& parent, std::string name, Rect box, const SpellingRow& row)
        : Card{parent, std::move(name), box}, correctWord{row.right}, form{row.tossAnyForm(random())},
          check{add<IconView>("check", face().leftPart(64).centred({34, 34}), Icon{}, theme::ink)},
          word{add<Label>("tf_word", face().inset(60, 8), form.text, TextStyle{27})},
          bonus{add<VerdictMark>("bonus", face().rightPart(64).centred({36, 36}))} {
        showTick();
    }

    void toggle() {
        isMarked = !isMarked;
        showTick();
        pop(check);
    }

    /// True if the player judged the word right.
    bool judge() {
        // Leaving a misspelt word unticked is right as well.
        const bool isRight = isMarked == form.isRight;
        bonus.showVerdict(isRight);
        if (!isRight) shake(*this);
        // A tap during judging can correct a box before its turn comes. The mark is not on show at
        // that point, so showCorrect() leaves the solution look to be set here.
        if (isRight && isCorrected) bonus.showSolution();
        return isRight;
    }

    void showCorrect() {
        isCorrected = true;
        word.setText(correctWord);
        pop(word);
        if (bonus.isVisible()) bonus.showSolution();
    }

private:
    void showTick() {
        check.setIcon({isMarked ? "check_box" : "check_box_outline_blank"});
        setCardStyle(CardStyle::raised(isMarked ? theme::blueTile.lighter(0.45) : theme::white));
        setLook(isMarked ? "marked" : "unmarked");
    }

    // Kept apart from the form, whose text may be the misspelling.
    std::string correctWord;
    ShownForm form;
    IconView& check;
    Label& word;
    VerdictMark& bonus;
    bool isMarked = false;
    bool isCorrected = false;
};

SpellingCheck::SpellingCheck(Node& parent, AppShell& appShell)
    : SpellingClip{parent, appShell, headerHeight}, rows{readSpellings(library())}, clock{add<Clock>("tf_limit",
                                                                                                     roundTime)},
      hearts{add<LivesRow>(startHearts)}, info{addInfo(*this)}, roundView{add<Pill>("tf_round", tagPlace(infoCard),
                                                                                    Icon{}, buttons::badge)},
      btnCheck{add<Button>("btnCheck", buttonBox, buttons::primary, "")} {
    addExit().onPress([this] { handOver(); });
    clock.setVisible(!getRelax());
    hearts.setVisible(!getRelax());
    // Time running out and a press of the button take the same path, and the phase check in
    // goCheck() lets only the first of them through.
    clock.onTimeUp([this] { goCheck(); });
    btnCheck.nameCaption("tf_info");
    btnCheck.onPress([this] { phase == Phase::RoundOver ? goNext() : goCheck(); });
    setUpRound();
}

void SpellingCheck::setUpRound() {
    phase = Phase::Intro;
    judged = 0;
    mistake = false;
    // These are plain pointers to children of the playfield, so they are dropped together with the
    // boxes.
    boxes.clear();
    playfield.removeChildren();
    // With the clock at 0 in relax mode, addBonus() finishes on its first call.
    clock.set(getRelax() ? 0s : roundTime);
    roundView.setText(fmt::format("{}/{}", round, rounds));
    info.setText("Tick every word that is spelt right.");
    btnCheck.setText("CHECK");
    add<SpellingInterlude>("intro",
                           SpellingInterlude::Content{numbered("ROUND ", round), boxesArea, introTime, entry.picture},
                           [this] { startLimit(); });
}

// The boxes are made only once the interlude is over, so no word can be read before the clock
// starts.
void SpellingCheck::startLimit() {
    phase = Phase::Marking;
    for (const Rect place : columnOf(boxCount, boxesArea)) {
        auto& box = playfield.add<SpellingCheckBox>(numbered("b", boxes.size() + 1), place, random().pick(rows));
        box.onPress([this, &box] { pressBox(box); });
        boxes.push_back(&box);
    }
    if (!getRelax()) clock.start();
}

void SpellingCheck::pressBox(SpellingCheckBox& box) {
    // Boxes exist only from marking onwards, so any other phase here means that judging has begun
    // and the right spelling may be shown.
    if (phase != Phase::Marking) return box.showCorrect();
    playSound(Sound::clickSound);
    box.toggle();
}

void SpellingCheck::goCheck() {
    // The button can still be pressed during the interlude and while judging, and those presses
    // end here.
    if (phase != Phase::Marking) return;
    phase = Phase::Judging;
    btnCheck.setAlpha(busyAlpha);
    btnCheck.setText("CHECKING");
    clock.stop();
    every(
        judgingStep, [this] { checkRes(); }, boxCount);
}

// Judges one box for each tick of the timer, with judged as the index of the next one. The timer
// fires boxCount times, which has to match the number of boxes, as at() throws beyond the end.
void SpellingCheck::checkRes() {
    SpellingCheckBox& box = *boxes.at(judged++);
    if (box.judge()) {
        playSound(Sound::Ding);
        reward(rightPoints, {box.box().right() - 84, box.box().y + 12});
    } else {
        playSound(Sound::wrong, 0.5);
        mistake = true;
    }
    if (judged < boxes.size()) return;

    // The countdown also runs after a mistake, without paying, because it is what leads on to
    // enableNext(). The heart lost below is gone before its first tick, so enableNext() sees the
    // new count.
    tmBonus = every(bonusStep, [this] { addBonus(); });
    if (!mistake) {
        btnCheck.setText("ADDING BONUS");
        info.setText("All four are right!");
    } else if (!getRelax()) {
        hearts.decreaseLife();
    }
}

// Each call takes a second off the clock and, in a faultless round, pays a point for it: 30
// seconds left take 30 calls and add 30 points.
void SpellingCheck::addBonus() {
    if (!mistake) addScore(1);
    clock.set(std::max(clock.time() - 1s, 0s));
    if (clock.time() > 0s) return;
    tmBonus.stop();
    enableNext();
}

void SpellingCheck::enableNext() {
    phase = Phase::RoundOver;
    btnCheck.setAlpha(1);
    std::string_view news = mistake ? "Not quite." : "All four are right!";
    // Lost hearts are looked at before the round number, so losing the last heart in round ten is
    // announced as such and pays no hearts.
    if (hearts.lives() == 0) {
        news = "That was your last heart.";
        btnCheck.setText("SUBMIT SCORE");
    } else if (round == rounds) {
        news = "All ten rounds are played!";
        btnCheck.setText(getRelax() ? "END GAME" : "SUBMIT SCORE");
        const auto payHeart = [this] { addLivesBonus(); };
        // The number of calls is fixed here, before addLivesBonus() begins to lower the count.
        if (!getRelax()) every(lifeBonusStep, payHeart, hearts.lives());
    } else {
        btnCheck.setText("NEXT");
    }
    info.setText(fmt::format("{}\nTap a word to see its right spelling.", news));
}

// Takes the heart off first, so the new count sets where the points appear: three hearts give
// offsets of 0, -70 and -140 from the row's centre.
void SpellingCheck::addLivesBonus() {
    hearts.setLives(hearts.lives() - 1);
    // They float up clear of the top bar, one beside another.
    reward(lifePoints, {hearts.centre().x + (hearts.lives() - 2) * 70, infoCard.y + 16});
}

void SpellingCheck::goNext() {
    playSound(Sound::clickSound);
    // The round moves on only while hearts remain, and after round ten it passes the limit and the
    // game is handed over.
    if (hearts.lives() == 0 || ++round > rounds) return handOver();
    setUpRound();
}

} // namespace quorbix
