/*
 * Plays a game in which words from one topic's table are dealt with their letters mixed. The
 * constructor hands the rules to the base class, paints the scene and deals the first word. From
 * then on a solved word comes back through wordSolved, which calls nextWord after a pause, until
 * isRelaxOver ends the chain with handOver.
 */
#include "games/wordpuzzles/unscramble.hpp"

#include "ui/banners.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr Millis bannerTime = 33 * frameTime;
constexpr double tickAlpha = 0.3;
} // namespace

Unscramble::Unscramble(Node& parent, AppShell& appShell, const UnscrambleTopic& topic)
    : ScrambleGame{parent,
                   appShell,
                   topic.table,
                   {.clock = 120s,
                    .shuffleCost = 2,
                    .hintCost = 3,
                    .popGrowth = 0.4,
                    .popTime = 200ms,
                    .clicksOnWayHome = false,
                    .controlPlaces = 3}} {
    paintScene(topic);
    const Rect tickBox = Rect::around({currentBox.right() + 22, currentBox.centre().y}, {32, 32});
    add<IconView>("mcTick", tickBox, Icon{"check"}, theme::white).setAlpha(tickAlpha);
    nextWord();
}

void Unscramble::paintScene(const UnscrambleTopic& topic) {
    scene.setCardStyle(CardStyle::flat(topic.sky));
    scene.clipChildren(theme::cardCorner);
    const Rect view = scene.bounds();
    scene.add<Card>("hill", Rect{-80, 138, 300, 300}, CardStyle::flat(topic.ground.lighter(0.3), theme::pillCorner));
    scene.add<Card>("hill", Rect{150, 126, 340, 340}, CardStyle::flat(topic.ground.lighter(0.15), theme::pillCorner));
    scene.add<Card>("ground", view.bottomPart(40), CardStyle::flat(topic.ground, 0));
    scene.add<Label>("caption", view.inset(theme::margin, 28).topPart(44), std::string{topic.caption}, TextStyle{26});

    constexpr Size pictureSize{68, 68};
    const int count = static_cast<int>(topic.pictures.size());
    // Four pictures of 68 with gaps of 18 make a row 326 wide.
    const std::vector<Rect> places = centredRow(count, pictureSize, view.bottomPart(116), 18);
    for (int i = 0; i < count; ++i) scene.add<Picture>("picture", places[i], topic.pictures[i]);
}

void Unscramble::nextWord() {
    if (isRelaxOver()) return handOver();
    deal(nextRow().at(0));
    tfFound.setNumber(found);
    // found counts the words done, while the banner names the one in play: with found at 2 it
    // reads ROUND 3.
    banner.replace(add<RoundBanner>(fmt::format("ROUND {}", found + 1), bannerTime));
}

void Unscramble::wordSolved() {
    // The pause follows the pop time from the rules: 2 * 200 ms gives 400 ms before the next word.
    after(2 * rules.popTime, [this] { nextWord(); });
}

} // namespace quorbix
