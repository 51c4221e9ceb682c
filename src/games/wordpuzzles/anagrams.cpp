/*
 * Plays six rounds, each asking for the anagrams of a shown word while the worth of the current
 * slot runs down. setWord() rebuilds the slots and the keys for each round. A tap on a key leads
 * to writeLetter(), which judges a full entry and passes it to reject() or acceptWord(), while the
 * erasing tools call showEntry() to bring the slot and the notice up to date. The button, the last
 * answer and a spent slot all move on through showNext(). In relax mode there is no countdown and
 * the score is hidden.
 */
#include "games/wordpuzzles/anagrams.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::array<std::size_t, 6> wordLengths{4, 4, 5, 5, 6, 6};
constexpr Score basePoints = 90;
constexpr Score pointsPerSlot = 30;
constexpr Millis introTime = 750ms;
constexpr double introBarWidth = 175;
constexpr double comboVolume = 3;
constexpr double counterScale = 1.5;
constexpr Millis counterSwell = 300ms;

constexpr double headerHeight = 532;
constexpr Rect slotsBox = band(168, 292);
constexpr double slotGap = 20;
constexpr double tallestSlot = 104;
constexpr Rect nextBox = band(470, 46).centred({190, 46});
constexpr Rect keysBox = band(550, 76, 12);
constexpr Rect controlsBox = band(640, 64);

/// A different set for each round.
Table chooseSets(Table all, Random& random) {
    random.shuffle(all);
    Table chosen;
    for (const std::size_t length : wordLengths) {
        const auto set = std::ranges::find(all, length, [](const Row& row) { return row.at(0).size(); });
        // Copied before the erase, which ends the iterator. The erase keeps the second word of the
        // same length from getting the same set, so the table needs two sets each for lengths 4, 5
        // and 6.
        chosen.push_back(*set);
        all.erase(set);
    }
    return chosen;
}

} // namespace

Anagrams::Anagrams(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, sets{chooseSets(library().table("wordpuzzles/anagrams"), random())},
      header{addHeader(*this, colors(), headerHeight)}, tfScore{add<Pill>("tf_score", top_bar::score)},
      counter{add<Pill>("tf_curr", top_bar::clock)}, roundLayer{add("rounds")},
      btnNext{add<Button>("btnNext", nextBox, buttons::primary.sized(17), "NEXT WORD", Icon{"arrow_forward"})},
      mcAlready{add<Button>("mcAlready", keysBox.centred({290, 44}),
                            ButtonStyle{CardStyle::flat(theme::ink, theme::pillCorner), theme::white, 16}, "",
                            Icon{"close"})} {
    counter.setName("pocitadlo");
    tfScore.setVisible(!getRelax());
    showScore();
    addControls();
    playIntro(
        introTime, [this] { setWord(); }, introBarWidth);
}

void Anagrams::addControls() {
    addExit().onPress([this] {
        playSound(Sound::clickSound);
        handOver();
    });
    btnNext.onPress([this] { showNext(); });

    const std::vector<Rect> places = rowOf(3, controlsBox);
    const auto addTool = [this](std::string name, Rect box, std::string text, Icon icon, Action action) {
        auto& button = add<Button>(std::move(name), box, buttons::plain.sized(13), std::move(text), icon);
        button.stackCaption();
        button.onPress([this, action = std::move(action)] {
            playSound(Sound::clickSound);
            action();
        });
    };
    // The tools look up keyB at each press, as each round makes new keys. Shuffling leaves the
    // typed text alone, so it needs no showEntry().
    addTool("btnShuffle", places[0], "SHUFFLE", {"shuffle"}, [this] { keyB->shuffle(); });
    addTool("btnErase2", places[1], "CLEAR", {"delete"}, [this] {
        keyB->eraseAll();
        showEntry();
    });
    addTool("btnErase", places[2], "ERASE", {"backspace"}, [this] {
        keyB->eraseLast();
        showEntry();
    });
}

void Anagrams::setWord() {
    words.clear();
    found.clear();
    // After the shuffle the first word is the one on show and the rest are the answers, so a set
    // of four gives three slots.
    for (const std::string& word : random().shuffled(sets[curr])) words.push_back(toUpper(word));

    counter.setText(fmt::format("{}/{}", curr + 1, sets.size()));
    counter.tween({.scale = counterScale}, counterSwell, Ease::Linear,
                  [this] { counter.tween({.scale = 1}, counterSwell, Ease::Linear); });
    btnNext.hide();

    round.replace(roundLayer.add("round"));
    round->add<Label>("caption", band(74, 22), "FIND THE ANAGRAMS OF", TextStyle{15, theme::white});
    popIn(round->add<Label>("mainWord", band(94, 68), words.front(), TextStyle{54, theme::gold}));
    addSlots(static_cast<int>(words.size()) - 1);
    keyB = round->add<AnagramKeys>(keysBox, words.front(), [this] { writeLetter(); });
    // Works on the slots and the keys, so both must be made first.
    showEntry();
    // Set on the round's node rather than on the game, so that the countdown belongs to this
    // round.
    if (!getRelax()) round->every(1s, [this] { countDown(); });
}

void Anagrams::addSlots(int count) {
    // A slot and its gap take 124, less the last gap: two slots need 228, while three would need
    // 352 and are held to 292.
    const double height = std::min(slotsBox.height, count * (tallestSlot + slotGap) - slotGap);
    Node& holder = round->add("holder");
    slots.clear();
    for (const Rect place : columnOf(count, slotsBox.centred({slotsBox.width, height}), slotGap)) {
        const int number = static_cast<int>(slots.size()) + 1;
        // Later slots pay more: 120, 150, 180 and so on.
        const AnagramSlot::Terms terms{.number = number,
                                       .letters = static_cast<int>(words.front().size()),
                                       .points = basePoints + pointsPerSlot * number,
                                       .showsPoints = !getRelax()};
        slots.push_back(&holder.add<AnagramSlot>(place, terms));
    }
}

void Anagrams::writeLetter() {
    playSound(Sound::clickSound);
    showEntry();
    const std::string& typed = keyB->typed();
    if (typed.size() < words.front().size()) return;
    // Has to come before the test below, as the shown word and the found ones are in words too and
    // would pass as answers.
    if (typed == words.front() || std::ranges::count(found, typed) > 0) return reject("already", "ALREADY THERE");
    if (std::ranges::count(words, typed) == 0) return reject("wrong", "NOT ONE OF THE ANSWERS");
    acceptWord();
}

void Anagrams::acceptWord() {
    // Fetched once, before the word joins found, since the entry moves on to the next slot after
    // that.
    AnagramSlot& slot = activeSlot();
    addScore(slot.points());
    showScore();
    playSound(Sound::ComboSound, comboVolume);
    slot.setState(AnagramSlot::State::Found);
    pop(slot);
    if (!getRelax()) floatPoints(*this, slot.box().rightPart(76).centre(), slot.points());

    found.push_back(keyB->typed());
    // Returns ahead of showEntry(), which needs a slot that is still to be filled.
    if (found.size() == slots.size()) return showNext();
    btnNext.show();
    keyB->eraseAll();
    showEntry();
}

void Anagrams::reject(std::string look, std::string message) {
    activeSlot().setState(AnagramSlot::State::Rejected);
    shake(activeSlot());
    mcAlready.setLook(std::move(look));
    mcAlready.setText(std::move(message));
    mcAlready.show();
}

void Anagrams::showEntry() {
    activeSlot().setText(keyB->typed());
    activeSlot().setState(AnagramSlot::State::Active);
    mcAlready.hide();
}

void Anagrams::countDown() {
    // Only the active slot loses worth, a point each second, so the first lasts 120 seconds while
    // the others wait at their full worth.
    activeSlot().setPoints(activeSlot().points() - 1);
    if (activeSlot().points() > 0) return;
    // One answer is enough to go on to the next set, but with none the game ends.
    if (found.empty()) return handOver();
    showNext();
}

void Anagrams::showNext() {
    shell.stopAllSounds();
    playSound(Sound::Ding);
    if (++curr == sets.size()) return handOver();
    setWord();
}

void Anagrams::showScore() { tfScore.setText(fmt::format("SCORE: {}", score())); }

} // namespace quorbix
