/*
 * Runs timed rounds in which the halves of five words must be linked in pairs. nextRound draws a
 * category, cuts its words and deals the halves to holder, which reports back through the
 * callbacks of linkRules: for points, for the list of linked words and at last for completeRound.
 * That stops the clock and puts up a card whose button starts the next round. Time running out or
 * the exit button leads to handOver.
 */
#include "games/wordpuzzles/word_link.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Seconds gameTime = 240s;
constexpr std::size_t totalPairs = 5;
constexpr Score linkPoints = 10;
constexpr Score missCost = 5;
// A full round of five links without a miss brings 5 * 10 + 50 = 100 points.
constexpr Score roundPoints = 50;

constexpr Rect boardBox = band(216, 488, 28);
constexpr double cardWidth = 140;
constexpr double columnOffset = 80;
constexpr double spacer = 15;

/// Five words' halves, first and second in turn. A word that would repeat a half is passed over.
std::vector<std::string> drawHalves(const Row& category, Random& random) {
    std::vector<std::string> halves;
    const auto isTaken = [&](const std::string& half) { return std::ranges::count(halves, half) > 0; };
    for (const std::string& word : random.shuffled(Row(category.begin() + 1, category.end()))) {
        // A word of odd length gives its extra letter to the second half: APPLE becomes AP and
        // PLE.
        const std::string first = toUpper(word.substr(0, word.size() / 2));
        const std::string second = toUpper(word.substr(word.size() / 2));
        // Two cards with one text would carry different ids, so a link that looks right could
        // count as wrong.
        if (isTaken(first) || isTaken(second)) continue;
        halves.insert(halves.end(), {first, second});
        // Ten halves make the five words. A category with too few usable words ends the loop
        // earlier, and the round is then played with fewer pairs.
        if (halves.size() == 2 * totalPairs) break;
    }
    return halves;
}

std::vector<Rect> cardPlaces() {
    const Rect column = boardBox.centred({cardWidth, boardBox.height - 44});
    std::vector<Rect> places;
    // Each place in the column turns into two, 80 to either side, which leaves 20 between cards
    // 140 wide.
    for (const Rect place : columnOf(totalPairs, column, spacer))
        places.insert(places.end(), {place.moved({-columnOffset, 0}), place.moved({columnOffset, 0})});
    return places;
}

} // namespace

WordLink::WordLink(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, categories{library().table("common/categories"), random()},
      backdrop{addBackdrop(*this, colors())}, clock{add<Clock>("tf_limit", gameTime, Clock::Format::TimeText)},
      tfLevel{add<Pill>("tf_level", band(74, 26).centred({110, 26}), Icon{}, buttons::badge)},
      tfCategory{add<Label>("tf_category", band(106, 46), "", TextStyle{34, theme::white})},
      tfWords{add<Label>("tf_words", band(156, 50), "", TextStyle{.size = 17, .color = theme::gold, .wraps = true})},
      underlay{add<Card>("podklad", boardBox, CardStyle::flat(theme::well, 28))}, holder{add<CardPairs>(linkRules())} {
    addExit().onPress([this] { handOver(); });
    addScorePill();
    clock.onTimeUp([this] { handOver(); });
    showMute(false);
    playIntro(1s, [this] {
        showMute(true);
        nextRound();
    });
}

CardPairs::Rules WordLink::linkRules() {
    return {
        .pause = 250ms,
        .onFirstChosen = [this] { playSound(Sound::ClickSoundWS); },
        .onRight =
            [this](PairCard&, PairCard& second) {
                addScore(linkPoints);
                playSound(Sound::SuccessSound);
                floatPoints(*this, second.box().topPart(0).centre(), linkPoints);
            },
        .onWrong =
            [this](PairCard&, PairCard& second) {
                playSound(Sound::Broken_wrong);
                deduct(missCost);
                floatPoints(*this, second.box().topPart(0).centre(), -missCost);
            },
        .onRemoved = [this](PairCard& first, PairCard& second) { listWord(first.text() + second.text()); },
        .onCleared = [this] { completeRound(); },
    };
}

void WordLink::nextRound() {
    mcEnd.remove();
    underlay.show();
    const Row category = categories.draw();
    tfLevel.setText(fmt::format("ROUND {}", ++round));
    tfCategory.setText(toUpper(category.front()));
    tfWords.setText("");

    const std::vector<std::string> halves = drawHalves(category, random());
    // Only the places are shuffled. The halves keep their order, since the loop below reads pair
    // and side from it: index 5 gives id 2 and a second half.
    const std::vector<Rect> places = random().shuffled(cardPlaces());
    for (std::size_t i = 0; i < halves.size(); ++i)
        holder.deal(places[i], {.text = halves[i], .id = static_cast<int>(i / 2), .leads = i % 2 == 0});
    clock.start();
}

void WordLink::listWord(const std::string& word) {
    tfWords.setText(tfWords.text().empty() ? word : tfWords.text() + ", " + word);
}

void WordLink::completeRound() {
    // Reading the result card costs no playing time, as the clock is started again only by
    // nextRound.
    clock.stop();
    addScore(roundPoints);
    // Has to come before the Ding, which it would otherwise cut off.
    shell.stopAllSounds();
    playSound(Sound::Ding);

    underlay.hide();
    mcEnd = add<Card>("mcEnd", boardBox.inset(0, 56));
    const Rect room = mcEnd->face().inset(20, 24);
    mcEnd->add<Picture>("picture", room.topPart(100).centred({70, 70}), "🎉");
    mcEnd->add<Label>("tf", room.topPart(44).moved({0, 108}), fmt::format("ROUND {} COMPLETE!", round), TextStyle{26});
    mcEnd->add<Label>("bonus", room.topPart(56).moved({0, 160}), fmt::format("+{}", roundPoints),
                      TextStyle{44, theme::right});
    mcEnd->add<Button>("btnNext", room.bottomPart(64), buttons::primary, "NEXT", Icon{"arrow_forward"}).onPress([this] {
        nextRound();
    });
    popIn(*mcEnd);
}

} // namespace quorbix
