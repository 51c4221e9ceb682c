/*
 * Plays rounds of four cards, one of which is the odd one out: the only right spelling or the only
 * wrong one, as `wanted` says. showOptions() deals a round, and a right tap or a timeout leads
 * back to it until the rounds are used up. In relaxed play the hearts, score and count are hidden,
 * the count is not started and a wrong tap takes no heart.
 */
#include "games/spelling/four_words.hpp"

#include "games/common/deck.hpp"
#include "games/spelling/spelling_interlude.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int rounds = 15;
constexpr std::size_t optionCount = 4;
constexpr Millis introTime = 37 * frameTime;
constexpr int fullCount = 90;
constexpr Millis countStep = 600ms;
constexpr Score rightPoints = 10;
constexpr Score wrongCost = 10;

constexpr double headerHeight = 250;
constexpr Rect titleBox = band(112, 120);
constexpr Rect optionsArea = band(270, 430);

void addTitle(Node& parent, bool wantsRight) {
    auto& card = parent.add<Card>("mcTitle", titleBox, CardStyle::flat(theme::white));
    const Rect room = card.bounds().inset(16, 22).moved({0, 4});
    card.add<Label>("lead", room.topPart(26), "TAP THE ONE WORD THAT IS", TextStyle{17, theme::mutedInk});
    card.add<Label>("wanted", room.bottomPart(48), wantsRight ? "SPELT RIGHT" : "MISSPELT",
                    TextStyle{34, wantsRight ? theme::right : theme::wrong});
}

} // namespace

FourWords::FourWords(Node& parent, AppShell& appShell, Wanted oddOneOut)
    : SpellingClip{parent, appShell, headerHeight}, rows{readSpellings(library())}, wanted{oddOneOut},
      hearts{add<LivesRow>(startHearts)}, count{add<FallingCount>(top_bar::clock, fullCount, countStep,
                                                                  [this] { timeOut(); })},
      tick{add<AnswerMark>(Point{}, "mcTick", 40)} {
    addExit().onRelease([this] { handOver(); });
    addTitle(*this, wanted == Wanted::RightSpelling);
    roundView = add<Pill>("tf_word", tagPlace(titleBox), Icon{}, buttons::badge);
    // Shows the first round during the intro, while `current` is still 0; showOptions() then
    // raises it to 1.
    roundView->setText(fmt::format("1/{}", rounds));
    hearts.setVisible(!getRelax());
    scoreView.setVisible(!getRelax());
    count.setVisible(!getRelax());
    add<SpellingInterlude>("intro", SpellingInterlude::Content{"GET READY", optionsArea, introTime, entry.picture},
                           [this] { showOptions(); });
}

void FourWords::showOptions() {
    // Tested before the round number goes up, so the last round is played to its end.
    if (current == rounds) return handOver();
    roundView->setText(fmt::format("{}/{}", ++current, rounds));
    // Left alone in relaxed play, the count stays at 90 and timeOut() does not come.
    if (!getRelax()) count.restart();

    const std::size_t answer = random().index(optionCount);
    std::vector<std::string> forms;
    // The deck is made anew each round, so a word may return in a later one.
    for (const SpellingRow& row : Deck{rows, random()}.drawHand(optionCount)) {
        // The number of forms so far is the index of the card about to be added.
        const bool isAnswer = forms.size() == answer;
        // The two flags are compared to choose the spelling. When a right spelling is wanted, the
        // answer is right and the other three are wrong; when a misspelling is wanted, the answer
        // is wrong and the other three are right.
        forms.push_back(row.form(isAnswer == (wanted == Wanted::RightSpelling)));
    }
    playfield.removeChildren();
    const std::vector<OptionCard*> options = addFormCards(playfield, forms, optionsArea);
    for (OptionCard* option : options) {
        // Each card carries its own verdict by value, so a tap is judged by the card and not by
        // its text.
        option->onRelease([this, option, isAnswer = option == options[answer]] { checkWord(*option, isAnswer); });
    }
}

void FourWords::checkWord(OptionCard& option, bool isAnswer) {
    tick.setCentre(markPlaceOn(option));
    tick.flash(isAnswer);
    const Point abovePlace = tick.centre() + Point{-24, -44};
    if (isAnswer) {
        // A right tap after 12 seconds, or 20 steps, pays 70 + 10 = 80. Left alone, the count
        // lasts 54 seconds.
        reward(count.value() + rightPoints, abovePlace);
        playSound(Sound::ComboSound, 2);
        return showOptions();
    }
    // The round stays open after a wrong tap, with the count still falling, unless the last heart
    // has gone.
    playSound(Sound::wrong);
    dimForm(option);
    penalise(wrongCost, abovePlace);
    if (!getRelax() && !hearts.decreaseLife()) handOver();
}

// Running out of time takes a heart but no points, and the round still counts as one of the
// fifteen.
void FourWords::timeOut() {
    if (!hearts.decreaseLife()) return handOver();
    playSound(Sound::wrong);
    showOptions();
}

} // namespace quorbix
