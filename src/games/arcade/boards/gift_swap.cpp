/*
 * Runs a one-minute swapping game on top of an engine that does the matching. The engine reports
 * back through hooks: removed pieces are scored in showExtra, four alike in showCombo and a failed
 * swap in punishSwap. Time is counted by `tm`, whose ticks raise `counter` in rotate; the engine
 * stops and restarts that timer through its runClock hook, and the count stands still meanwhile.
 * The round ends when the count has used up the minute.
 */
#include "games/arcade/boards/gift_swap.hpp"

#include "games/arcade/boards/board_scenes.hpp"
#include "ui/effects.hpp"

namespace quorbix {

namespace {

constexpr Seconds roundTime = 60s;
constexpr Millis tickTime = 100ms;
constexpr int piecePoints = 50;
constexpr int giftPoints = 100;
constexpr Score comboPoints = 500;
constexpr Score vainSwapPoints = -50;
constexpr Rect bannerBox = band(106, 50, 60);

// Throws a new picture of the gift's emblem and leaves the piece itself alone.
void tossGift(Node& layer, const BoardPiece& gift) {
    explode(layer.add<Picture>("t1", Rect::around(gift.centre(), {35, 35}), gift.art.emblem),
            {.leastRise = 6, .mostRise = 12, .sideways = 2, .gravity = 1.5, .floor = 480, .spin = 2, .fading = 0.005});
}

void blowSnow(Node& layer, Point from) {
    for (int i = 0; i < 6; ++i) {
        auto& flake = layer.add<IconView>("Snowflake", Rect::around(from, {12, 12}), Icon{"ac_unit"}, theme::white);
        const Point way = scatteredAround({}, 40, layer.effectsRandom());
        // Fading the colour is far cheaper than fading the node, and a cascade makes hundreds.
        const auto drift = [&flake, from, way](double share) {
            // Worked out from the start and the share, not added up step by step, so the path does
            // not depend on the frame rate. At a share of 0.5 the flake is half way and half
            // faded.
            flake.setCentre(from + way * share);
            flake.setColor(theme::white.faded(1 - share));
        };
        flake.animate(500ms, drift, Ease::Linear, [&flake] { flake.remove(); });
    }
}

} // namespace

GiftSwap::GiftSwap(Node& parent, AppShell& appShell)
    : GameClip{parent, appShell}, scene{add<Drawing>("scene", bounds(), board_scenes::winterNight)},
      track{add<Card>("track", Rect{68, 76, 210, 14}, CardStyle::flat(theme::well, theme::pillCorner))},
      meric{track.add<Card>("meric", track.bounds(), CardStyle::flat(theme::blueTile, theme::pillCorner))},
      tfGifts{add<Pill>("tf_gifts", Rect{290, 66, 98, 34}, Icon{"redeem"})}, board{addBoard()}, tfTime{add<Clock>(
                                                                                                    "tf_time",
                                                                                                    roundTime)} {
    auto& day = add<BoardBanner>("day", bannerBox);
    // Kept as a member, unlike `day`, because the hooks play it again during the round. Both use
    // the same box.
    combo = add<BoardBanner>("combo", bannerBox);
    tm = every(tickTime, [this] { rotate(); });
    add<Label>("tf_level", Rect{12, 70, 50, 26}, "LIMIT", TextStyle{14, theme::white});
    tfGifts.setNumber(gifts);
    addExit().onPress([this] { handOver(); });
    addScorePill();

    shell.stopAllSounds();
    playSound(Sound::Ding);
    day.play({.look = "level", .title = "GATHER GIFTS!"}, 900ms);
}

// Called from the initialiser list, before the constructor's body sets `combo` and `tm`; the hooks
// reach both through `this` at the time they are called.
SwapMatchEngine& GiftSwap::addBoard() {
    return add<SwapMatchEngine>(
        SwapMatchEngine::Rules{
            .room = band(168, 490, 10),
            .rows = 9,
            .tray = piece_trays::winter,
            .set = piece_sets::winter(),
            .drawKind = [](Random& generator) { return generator.between(0, 3); },
        },
        SwapMatchEngine::Hooks{
            .runClock = [this](bool runs) { runs ? tm.restart() : tm.stop(); },
            .playRemovalSound = [this] { playSound(Sound::PopSound, 0.5); },
            .removed = [this](const BoardPiece& piece) { return showExtra(piece); },
            .fourAlike = [this] { showCombo(); },
            .swapFailed = [this] { punishSwap(); },
        });
}

void GiftSwap::rotate() {
    // After 150 ticks 15 s are gone and 45 s are left, so the bar below is three quarters of 210
    // wide, 157.5. The 600th tick leaves nothing and ends the game.
    const Millis left = roundTime - ++counter * tickTime;
    meric.setBox(track.bounds().leftPart(track.box().width * left / roundTime));
    // Rounded up, so 44.9 s still reads 45 and zero shows only when the time is really out.
    tfTime.set(std::chrono::ceil<Seconds>(left));
    if (left <= 0ms) handOver();
}

// Adds the points to the score itself and also returns them to the engine through the `removed`
// hook.
int GiftSwap::showExtra(const BoardPiece& piece) {
    const bool isGift = piece.kind == piece_sets::gift;
    if (isGift) {
        tfGifts.setNumber(++gifts);
        pop(tfGifts);
        tossGift(board.debrisLayer(), piece);
    } else {
        blowSnow(board.debrisLayer(), piece.centre());
    }
    const int points = isGift ? giftPoints : piecePoints;
    addScore(points);
    return points;
}

void GiftSwap::showCombo() {
    addScore(comboPoints);
    // The points are paid before this test, so a further combo counts even while the banner for an
    // earlier one is still up.
    if (combo->isPlaying()) return;
    const std::string word = effectsRandom().pick(library().table("arcade/praise")).at(0);
    combo->play({.look = "praise", .title = word + "!"}, 600ms);
}

void GiftSwap::punishSwap() {
    playSound(Sound::Broken_wrong);
    addScore(vainSwapPoints);
    // The title spells out vainSwapPoints by hand, so the two must be changed together.
    combo->play({.look = "penalty", .title = "NO MATCH: -50", .color = theme::pinkTile}, 500ms);
}

} // namespace quorbix
