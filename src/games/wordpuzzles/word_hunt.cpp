/*
 * Plays mixed words, with a category drawn for each. After the intro nextWord deals a word and
 * opens the controls; solving it swaps them for the NEXT button, which leads back to nextWord. A
 * skip goes there directly, at a price in points and one of three skips. Both ways end in handOver
 * once isRelaxOver says so.
 */
#include "games/wordpuzzles/word_hunt.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int skipsPerGame = 3;
constexpr Score skipCost = 15;
constexpr std::size_t fewestLetters = 4;
constexpr std::size_t mostLetters = 8;
constexpr double completeRise = 25;

} // namespace

WordHunt::WordHunt(Node& parent, AppShell& appShell)
    : ScrambleGame{parent,
                   appShell,
                   "common/categories",
                   {.clock = 180s,
                    .shuffleCost = 1,
                    .hintCost = 5,
                    .popGrowth = 0.5,
                    .popTime = 300ms,
                    .clicksOnWayHome = true,
                    .controlPlaces = 4}},
      tfTitle{scene.add<Label>("tf_nadpis", scene.face().inset(theme::margin, 20).bottomPart(56), "", TextStyle{36})},
      btnNext{add<Button>("btnNext", controlsBox, buttons::primary, "NEXT", Icon{"arrow_forward"})} {
    scene.add<Picture>("picture", scene.face().topPart(132).centred({64, 64}), entry.picture);
    scene.add<Label>("caption", tfTitle.box().topPart(22).moved({0, -24}), "THE CATEGORY IS",
                     TextStyle{15, theme::mutedInk});
    tfFound.setIcon({"tag"});
    addSkipButton();
    btnNext.onPress([this] { nextWord(); });
    showMute(false);
    playIntro(1s, [this] {
        showMute(true);
        nextWord();
    });
}

void WordHunt::addSkipButton() {
    btnSkip = controls.add<Card>("btnSkip", controlPlace(Control::Skip), buttons::glass.card);
    const Rect block = btnSkip->face().inset(4, 10);
    btnSkip->add<Label>("label", block.bottomPart(16), fmt::format("SKIP -{}", skipCost), TextStyle{14, theme::white});
    for (const Rect place : centredRow(skipsPerGame, {24, 24}, block.topPart(26), 0))
        skips.push_back(
            &btnSkip->add<IconView>(numbered("life", skips.size() + 1), place, Icon{"skip_next"}, theme::white));
    btnSkip->onPress([this] { skip(); });
}

void WordHunt::nextWord() {
    if (isRelaxOver()) return handOver();
    const Row& category = nextRow();
    // The front of a row is the category's title, so the words begin at the second entry.
    std::vector<std::string> words(category.begin() + 1, category.end());
    std::erase_if(words, [](const auto& word) { return word.size() < fewestLetters || word.size() > mostLetters; });
    deal(random().pick(words));

    tfTitle.setText(toUpper(category.front()));
    popIn(tfTitle);
    // Shows the number of the word in play: 1 while found is still 0.
    tfFound.setNumber(found + 1);
    setButtons(true);
    playSound(Sound::JokerSound2);
}

// Needs a skip that is left, which holds because the button is hidden as soon as the last icon
// goes.
void WordHunt::skip() {
    skips.back()->remove();
    skips.pop_back();
    btnSkip->setVisible(!skips.empty());
    // A skipped word counts as done, so the number that nextWord shows moves on.
    ++found;
    // A skip never leaves less than 0, and so also clears a debt.
    setScore(std::max(score(), skipCost));
    // From 40 points this leaves 25; 10 points were first raised to 15 and end at 0.
    pay(-skipCost, btnSkip->box().topPart(0).centre());
    nextWord();
}

void WordHunt::wordSolved() {
    tfCurrent.setText("COMPLETE!");
    setButtons(false);
}

void WordHunt::setButtons(bool open) {
    controls.setVisible(open);
    btnNext.setVisible(!open);
    // Counts from currentBox and not from the label's present place, so repeated calls don't add
    // up.
    tfCurrent.setBox(currentBox.moved({0, open ? 0 : -completeRise}));
}

} // namespace quorbix
