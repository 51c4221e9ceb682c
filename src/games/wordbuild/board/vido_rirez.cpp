/*
 * Runs a board round under one of three goals: a clock, a number of words, or a board that does
 * not refill. The constructor picks the rules and the pill at the top for the goal, and the intro
 * then leads to ready(), which deals before play starts. From then on each played word updates the
 * progress and may end the round.
 */
#include "games/wordbuild/board/vido_rirez.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int rows = 7;
constexpr Millis loadingTime = 750ms;
constexpr Seconds roundTime = 180s;
constexpr std::size_t wordsInARound = 20;

FieldRules rulesFor(VidoRirez::Goal goal) {
    const bool refills = goal != VidoRirez::Goal::UseUpTheBoard;
    return {rows, FieldRules::Linking::ByMarks, refills ? FieldRules::Gaps::Refill : FieldRules::Gaps::Stay};
}

void defaultSettings(Store& store) {
    for (const auto& [key, value] : {std::pair{"mod", 1}, {"fontcolor", 0xFFFFFF}, {"barva", 1}}) {
        // A setting that reads 0 counts as unset, so other stored values survive.
        if (store.number(key) == 0) store.set(key, value);
    }
    store.flush();
}

} // namespace

VidoRirez::VidoRirez(Node& parent, AppShell& appShell, Goal roundGoal)
    : LetterBoardGame{parent, appShell, {.rules = rulesFor(roundGoal), .hasTotal = true}}, goal{roundGoal} {
    defaultSettings(shell.store("worchess"));
    addMarkLegend(*this, statusBox.inset(-4, 0), theme::white);
    if (goal == Goal::BeatTheClock) {
        addClock(roundTime);
    } else {
        tfLeft = add<Pill>("tf_left", top_bar::clock, Icon{goal == Goal::TwentyWords ? "done_all" : "apps"});
    }
    playIntro(loadingTime, [this] { ready(); });
}

void VidoRirez::ready() {
    deal(rows);
    showProgress();
    startPlay();
}

void VidoRirez::showProgress() {
    // With BeatTheClock tfLeft is never created, so neither line may touch it for that goal.
    if (goal == Goal::TwentyWords) tfLeft->setText(fmt::format("{}/{}", field.playedWords().size(), wordsInARound));
    if (goal == Goal::UseUpTheBoard) tfLeft->setNumber(field.tileCount());
}

void VidoRirez::wordPlayed(const std::string& /*word*/) {
    showProgress();
    if (goal == Goal::TwentyWords && field.playedWords().size() == wordsInARound) endRound("20 WORDS!");
    // The round ends once no familiar word is left, even with tiles on the board; the tile count
    // just picks the message.
    if (goal == Goal::UseUpTheBoard && !field.hasFamiliarWord()) {
        endRound(field.tileCount() == 0 ? "BOARD CLEARED!" : "NO WORDS LEFT!");
    }
}

} // namespace quorbix
