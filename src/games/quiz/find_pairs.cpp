/*
 * Runs a timed game of matching synonyms, three pairs at a time. FindPairs deals the cards and
 * hands CardPairs a set of callbacks, through which choices, hits and misses come back as sounds,
 * points and lost lives. A removed pair is tied together on the tray, and a cleared board calls
 * nextRound again, so rounds follow each other until the time or the lives run out or the player
 * exits.
 */
#include "games/quiz/find_pairs.hpp"

#include "ui/clock.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr std::string_view synonymTable = "common/synonyms";
constexpr Seconds gameTime = 75s;
constexpr int lives = 5;
constexpr int totalPairs = 3;
constexpr Score pairPoints = 10;
constexpr Score missCost = 2;

constexpr double headHeight = 140;
constexpr Rect trayBox = band(152, 556, 12);
constexpr Rect columnBox = band(168, 524, 50);
constexpr double spacer = 15;
/// They go by a card's place, and tell nothing of its pair.
constexpr std::array cardColors{theme::tile, Color{0xCFEBFF}, Color{0xFFE3EA}};

Node& addPage(GameClip& game) {
    Node& backdrop = game.add("backdrop");
    Card& head = addHeader(backdrop, game.colors(), headHeight);
    head.add<Label>("prompt", band(100, 30), "Tap two cards that mean the same", TextStyle::sentence(17, theme::white));
    return backdrop;
}

PairKin kinOfSynonyms(const Library& library) {
    return {library.table(synonymTable), library.table(alsoRightTable(synonymTable))};
}

/// A tremble that dies away over its last frames.
void jitter(Node& card) {
    constexpr int frames = 15;
    constexpr int amount = 10;
    // Keeps its own countdown between calls, hence mutable. The reach is 5 for the first six
    // frames, then shrinks by a half each frame; on the fifteenth the count hits 0 and the card is
    // put back exactly in place.
    const auto step = [&card, left = frames]() mutable {
        // The braces make a copy of the constant: std::min takes references, and binding one to it
        // would require a capture.
        const double reach = std::min(int{amount}, left--) / 2.0;
        Random& chance = card.effectsRandom();
        card.setOffset(left > 0 ? Point{chance.real(-reach, reach), chance.real(-reach, reach)} : Point{});
    };
    card.every(frameTime, step, frames);
}

} // namespace

FindPairs::FindPairs(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, synonyms{library().table(synonymTable), random()}, kin{kinOfSynonyms(library())},
      backdrop{addPage(*this)}, hearts{add<LivesRow>(lives, top_bar::lives, 1)}, holder{add<CardPairs>(pairRules())} {
    auto& clock = add<Clock>("tf_limit", gameTime);
    addExit().onPress([this] { handOver(); });
    addScorePill();
    hearts.dropWarning();
    clock.onTimeUp([this] { handOver(); });
    // Time starts to run only after the intro, together with the first deal. The clock is a node
    // of the game, so the reference to it holds after the constructor has returned.
    playIntro(1s, [this, &clock] {
        clock.start();
        nextRound();
    });
}

CardPairs::Rules FindPairs::pairRules() {
    return {
        .pause = 5ms,
        .selectedScale = 0.9,
        .onFirstChosen = [this] { playSound(Sound::clickSound); },
        .onRight = [this](PairCard&, PairCard& second) { rewardPair(second); },
        .onWrong = [this](PairCard&, PairCard& second) { punishMiss(second); },
        .onRemoved = [this](PairCard& first, PairCard& second) { tiePair(first, second); },
        .onCleared = [this] { nextRound(); },
    };
}

// Draws three rows that are not kin to each other, so that each card has one partner only, then
// deals their six cards in mixed order onto a fresh tray.
void FindPairs::nextRound() {
    // No card may match a card of another pair.
    const std::vector<Row> rows =
        synonyms.drawHand(totalPairs, [this](const Row& one, const Row& other) { return !kin.areKin(one, other); });
    // Each id stands here twice and is also an index into the rows, so this list has to change
    // along with totalPairs.
    const std::array ids = random().shuffled(std::array{0, 0, 1, 1, 2, 2});
    const std::vector<Rect> places = columnOf(2 * totalPairs, columnBox, spacer);
    tray.replace(backdrop.add<PairTray>(trayBox, places));
    // The upper card of a pair shows the word, and the lower one its synonym.
    std::array<std::size_t, totalPairs> nextCell{};
    for (std::size_t place = 0; place < places.size(); ++place) {
        const int id = ids[place];
        // The counter of each pair moves from cell 0 to cell 1. If the ids begin 2, 0, 2, the
        // first card shows the word of row 2, the second that of row 0, and the third the synonym
        // of row 2.
        holder.deal(
            places[place],
            {.text = toUpper(rows[id][nextCell[id]++]), .id = id, .color = cardColors[place % cardColors.size()]});
    }
}

void FindPairs::rewardPair(const PairCard& second) {
    addScore(pairPoints);
    playSound(Sound::ComboSound);
    // Floats up from the left edge of the column, level with the card chosen second.
    floatPoints(*this, {columnBox.x, second.centre().y}, pairPoints);
}

void FindPairs::tiePair(const PairCard& first, const PairCard& second) {
    tray->tie({first.box(), first.text()}, {second.box(), second.text()});
}

void FindPairs::punishMiss(PairCard& second) {
    playSound(Sound::Broken_wrong);
    // Only the second card trembles, though the miss concerns both.
    jitter(second);
    floatPoints(*this, {columnBox.x, second.centre().y}, -missCost);
    deduct(missCost);
    // Ends the game once decreaseLife reports that no life is left.
    if (!hearts.decreaseLife()) handOver();
}

} // namespace quorbix
