/*
 * Takes the player through a list of words, shortest first. chooseWord shows a word whole and
 * starts the clock, showLetters opens its gaps, and typeChar fills them in the order of the gaps
 * list. After the last gap completeWord pauses, then showNextWord leads through an interlude back
 * to chooseWord. A word that runs out of time costs a life outside relax and is skipped. The game
 * is handed over after the last word or once the hearts are used up.
 */
#include "games/spelling/spelling_gaps.hpp"

#include "games/common/deck.hpp"
#include "games/spelling/spelling_interlude.hpp"
#include "games/spelling/spelling_list.hpp"
#include "games/spelling/spelling_widgets.hpp"

#include <fmt/format.h>
#include <numeric>

namespace quorbix {

namespace {

constexpr Seconds wordTime = 90s;
constexpr Millis barTime = 750ms;
constexpr double barWidth = 230;
constexpr Millis completePause = 350ms;
constexpr Score letterPoints = 10;
constexpr Score wrongCost = 25;

constexpr Rect boardBox = band(120, 376, 6);
constexpr Rect infoBox = band(156, 132, 40);
constexpr Rect wordBox = band(304, 80, 12);
constexpr Rect tapBox = Keyboard::standardBox.inset(theme::margin, 12);
constexpr Point markPlace{200, 446};
constexpr Point pointsPlace{290, 470};

// Works on its own copy of the rows, from which words that are too short are dropped before the
// draw. The sort is stable: of drawn words with 7, 5 and 7 letters, the 5 comes first and the
// other two keep the order of the draw.
std::vector<std::string> initWords(SpellingList rows, const SpellingGapsRules& rules, Random& random) {
    std::erase_if(rows, [&rules](const SpellingRow& row) { return row.right.size() < rules.shortestWord; });
    std::vector<std::string> words;
    for (const SpellingRow& row : Deck{std::move(rows), random}.drawHand(rules.maxLevels)) words.push_back(row.right);
    std::ranges::stable_sort(words, {}, &std::string::size);
    return words;
}

// Shuffles all positions and keeps the first gapsNumber of them, or the whole word if it is
// shorter. For 5 letters and 2 gaps, a shuffle of 3 0 4 1 2 leaves 3 0, which is sorted to 0 3.
// Without a gapsNumber the shuffled order stands.
std::vector<std::size_t> pickGaps(std::size_t length, const SpellingGapsRules& rules, Random& random) {
    std::vector<std::size_t> gaps(length);
    std::iota(gaps.begin(), gaps.end(), 0);
    random.shuffle(gaps);
    if (rules.gapsNumber) {
        gaps.resize(std::min(length, *rules.gapsNumber));
        std::ranges::sort(gaps);
    }
    return gaps;
}

} // namespace

// The initialisers lean on the order of the members: rules has to come before words, which is
// chosen by it.
SpellingGaps::SpellingGaps(Node& parent, AppShell& appShell, const SpellingGapsRules& gapRules)
    : SpellingClip{parent, appShell}, rules{gapRules}, words{initWords(readSpellings(library()), rules, random())},
      clock{add<Clock>("tf_current", wordTime)}, hearts{add<LivesRow>(startHearts)},
      roundView{add<Pill>("tf_round", tagPlace(boardBox), Icon{}, buttons::badge)}, keyboard{addKeyboard()},
      btnTap{add<Button>("btnTap", tapBox, buttons::primary, "TAP WHEN YOU KNOW IT", Icon{"touch_app"})},
      tick{add<AnswerMark>(markPlace)} {
    playfield.add<Card>("board", boardBox);
    addExit().onPress([this] { handOver(); });
    btnTap.stackCaption();
    btnTap.onPress([this] { showLetters(); });
    btnTap.hide();
    scoreView.setVisible(!getRelax());
    hearts.setVisible(!getRelax());
    // In relax the clock is only out of sight: a word still runs out.
    clock.setVisible(!getRelax());
    clock.onTimeUp([this] {
        // On false the game has already been handed over, so no further word may be started.
        if (decreaseLife()) showNextWord();
    });
    playIntro(
        barTime, [this] { chooseWord(); }, barWidth);
}

// Runs while the members are still being initialised, so it must not touch btnTap or anything
// declared after it. The key handler may, as it is called later.
Keyboard& SpellingGaps::addKeyboard() {
    auto& keys = add<Keyboard>([this](char letter) { typeChar(letter); });
    keys.setName("mcLetters");
    for (const char letter : Keyboard::standardKeys) keys.key(letter).nameCaption("key");
    keys.hide();
    return keys;
}

void SpellingGaps::chooseWord() {
    const std::string& word = words[currentWord];
    // Picked now, but the word stays whole until showLetters opens the gaps.
    gaps = pickGaps(word.size(), rules, random());
    wordView = playfield.add<GappedWord>(wordBox, word);
    roundView.setText(fmt::format("{}/{}", currentWord + 1, words.size()));
    instruct("👀", "Learn how this word is spelt.");
    btnTap.show();
    // Learning and typing share these 90 seconds, since showLetters leaves the clock running.
    clock.set(wordTime);
    clock.start();
}

void SpellingGaps::showLetters() {
    btnTap.hide();
    keyboard.show();
    instruct(entry.picture, "Type the letter that belongs in the yellow gap.");
    for (const std::size_t gap : gaps) wordView->makeGap(gap);
    askGap();
}

void SpellingGaps::instruct(std::string_view picture, std::string text) {
    info.replace(playfield.add("info", infoBox));
    popIn(info->add<Picture>("picture", info->bounds().topPart(64), picture));
    info->add<Label>("text", info->bounds().bottomPart(60), std::move(text), TextStyle::sentence(20));
}

// Reads the front of gaps, which therefore must not be empty.
void SpellingGaps::askGap() { wordView->setHigh(gaps.front(), !rules.gapsNumber); }

void SpellingGaps::typeChar(char letter) {
    // The keyboard stays up during the pause after a finished word, when there is no gap left to
    // fill.
    if (gaps.empty()) return;
    // A wrong letter leaves the gap open, so the same one is asked again.
    if (letter != words[currentWord][gaps.front()]) {
        shake(*wordView);
        decreaseLife();
        return;
    }
    playSound(Sound::clickSound);
    wordView->showRightLetter(gaps.front());
    gaps.erase(gaps.begin());
    // Relies on the gap having been erased above: the last letter finds gaps empty and adds the
    // clock's count to its 10 points, so a count of 40 gives 50.
    reward(letterPoints + (gaps.empty() ? clock.time().count() : 0), pointsPlace);
    gaps.empty() ? completeWord() : askGap();
}

void SpellingGaps::completeWord() {
    wordView->removeHigh();
    // Otherwise the time could run out during the pause, take a life and move on a second time.
    clock.stop();
    if (!getRelax()) tick.showRight();
    playSound(Sound::ComboSound, 3);
    after(completePause, [this] { showNextWord(); });
}

bool SpellingGaps::decreaseLife() {
    playSound(Sound::wrong);
    penalise(wrongCost, pointsPlace);
    // In relax the hearts are not even asked, so a mistake cannot end the game.
    if (getRelax() || hearts.decreaseLife()) return true;
    handOver();
    return false;
}

void SpellingGaps::showNextWord() {
    if (++currentWord == words.size()) return handOver();
    wordView.remove();
    // Time may run out before or after the tap, so both the keyboard and the button have to go.
    keyboard.hide();
    btnTap.hide();
    info.remove();
    playfield.add<SpellingInterlude>("nextWord",
                                     SpellingInterlude::Content{"NEXT WORD", boardBox, barTime, entry.picture},
                                     [this] { chooseWord(); });
}

} // namespace quorbix
