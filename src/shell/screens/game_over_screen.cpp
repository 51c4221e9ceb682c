/*
 * Settles a finished round and then builds the screen around it. The constructor raises a negative
 * score to 0, records the round, plays the end sound and discards the saved round before it adds
 * the result, the buttons and the extras, because recording can change the score they show. A
 * relaxed round is not recorded and cannot be a new best. The score lives in the shell, so
 * recording, showing and sharing start from the same number.
 */
#include "shell/screens/game_over_screen.hpp"

#include "services/favourite_slots.hpp"
#include "services/history_chart.hpp"
#include "services/leaderboard.hpp"
#include "services/panel_parts.hpp"
#include "services/sharing.hpp"
#include "services/store_links.hpp"
#include "shell/mute_button.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <utility>

namespace quorbix {

namespace {
constexpr Rect resultBox = band(222, 216, 28);
constexpr Rect extrasBox = band(456, 76, 28);
constexpr Rect againBox = band(562, 68, 28);
constexpr Rect menuBox = band(644, 54, 28);
constexpr int roundThatAsksForRating = 4;
} // namespace

GameOverScreen::GameOverScreen(Node& parent, AppShell& appShell)
    : Screen{parent, "over", appShell}, game{entryOf(appShell.gameMode)} {
    // Recording counts on a score of at least 0; below that the total would shrink.
    shell.score = std::max<Score>(shell.score, 0);
    const bool isNewBest = !shell.relax && recordRound();
    playEndSound(isNewBest && shell.leader);
    shell.savedGames.discard(game.game, shell.relax);
    ++shell.gc;

    addBackdrop(*this, theme::shell);
    addResult(isNewBest);
    addButtons();
    addExtras();
    // A player who has rated is not asked again, and the count has to be exactly 4.
    if (shell.gc == roundThatAsksForRating && !hasRated(shell)) askForRating();
}

bool GameOverScreen::recordRound() {
    // A cumulative game adds its old best first: a round of 50 after a best of 300 is submitted,
    // saved and shown as 350.
    if (game.has(trait::cumulative)) shell.score += shell.mainStore.best(game.game);
    // The panel opens first, so that saving can tell it of the best score.
    if (shell.mainStore.isOn(option::autoSubmit)) submit(shell, game.game, shell.score);
    shell.mainStore.saveProgress(shell.score, game.game);
    return shell.saveGame(shell.score, game.game);
}

void GameOverScreen::playEndSound(bool newRecord) {
    if (newRecord) {
        shell.playSound(Sound::SuccessSound);
    } else if (!game.has(trait::noEndSound)) {
        // Reads and clears the flag in one step; left true, it would mark a later round as
        // completed too.
        const bool wasCompleted = std::exchange(shell.soundComplete, false);
        // The stored choice runs from 1 to 3 and the array from 0 to 2; if the number of end
        // sounds changes, MainStore::endSoundCount must change with it.
        shell.playSound(wasCompleted ? Sound::SuccessSound : endSounds.at(shell.mainStore.endSound() - 1));
    }
    if (std::exchange(shell.g86_finished, false)) shell.stopAllSounds();
}

std::string GameOverScreen::scoreText() const {
    // Sharing uses this text as well, so the dash also replaces the score there.
    return shell.relax && game.has(trait::dashInRelax) ? "-" : std::to_string(shell.score);
}

void GameOverScreen::addResult(bool isNewBest) {
    popIn(add<Picture>("picture", band(84, 72), isNewBest ? "🏆" : game.picture));
    add<Label>("title", band(170, 30), std::string{game.title}, TextStyle{20, theme::white});

    auto& card = add<Card>("result", resultBox);
    const Rect room = card.face().inset(20, 12);
    card.add<Label>("tf_score", room.topPart(130), scoreText(), TextStyle{76});
    card.add<Card>("rule", Rect{room.x, room.y + 130, room.width, 1.5}, CardStyle::flat(theme::paperLip, 0));

    const Rect foot = room.bottomPart(48);
    card.add<Label>("caption", foot.leftPart(76), "OVERALL", TextStyle{14, theme::mutedInk, Align::Left});
    // The caption is 76 wide and the total starts at 78, a gap of 2; the two buttons on the right,
    // 48 wide and 50 apart, keep the same gap.
    card.add<Label>("tf_overall", foot.leftPart(124).moved({78, 0}), std::to_string(shell.mainStore.total()),
                    TextStyle{22, theme::ink, Align::Left});
    const ButtonStyle style = buttons::bare.inked(theme::shell.top);
    card.add<Button>("btnRes100", foot.rightPart(48), style, Icon{"leaderboard"}).onPress([this] {
        showRes(shell, overallTotal);
    });
    btnSubmit = card.add<Button>("btnSubmit", foot.rightPart(48).moved({-50, 0}), style, Icon{"upload"});
    btnSubmit->onPress([this] { submitTotal(shell); });
    // btnSubmit has to be set by now, for checkTotal uses it without a test.
    checkTotal();

    if (!isNewBest) return;
    // Centred on the card's upper edge, so 15 of the tag's 30 stand out above it.
    const Rect tag = Rect::around({resultBox.centre().x, resultBox.y}, {164, 30});
    popIn(add<Button>("mcBest", tag, buttons::badge, "NEW BEST!"));
}

void GameOverScreen::addButtons() {
    const auto exit = [this] { shell.goToState(State::Menu); };
    add<Button>("btnExit", top_bar::exit, buttons::glass, Icon{"close"}).onPress(exit);
    add<MuteButton>(shell);

    add<Button>("btnAgain", againBox, buttons::primary, "AGAIN", Icon{"replay"}).onPress([this] {
        shell.finalStart();
    });
    add<Button>("btnOver", menuBox, buttons::outlined, "MENU").onPress(exit);
    leaveOnBack(*this);
}

void GameOverScreen::leaveOnBack(Node& panel) {
    panel.onKey(onBack([this] { shell.goToState(State::Menu); }));
}

void GameOverScreen::addExtras() {
    const std::vector<Rect> places = rowOf(3, extrasBox, 10);
    const auto addExtra = [this](std::string name, Rect box, std::string text, Icon icon) -> Button& {
        auto& button = add<Button>(std::move(name), box, buttons::glass.sized(13), std::move(text), icon);
        button.stackCaption();
        return button;
    };

    auto& btnProgress = addExtra("btnProgress", places[0], "HISTORY", {"show_chart"});
    // Relaxed rounds add nothing to the history, so the button is faded and gets no action.
    if (shell.relax) {
        btnProgress.setAlpha(0.3);
    } else {
        btnProgress.onPress([this] { showProgress(*this, shell, game.game); });
    }
    addExtra("btnShare", places[2], "SHARE", {"share"}).onPress([this] { shareScore(shell, scoreText()); });

    auto& btnAdd = addExtra("btnAdd", places[1], "FAVOURITE", {"favorite_border"});
    // The panel is made now and shown on a press; the captured reference holds because button and
    // panel both belong to this screen.
    auto& mcSlots = add<FavouriteSlots>(shell, game.game);
    btnAdd.onPress([&mcSlots] { mcSlots.show(); });
    leaveOnBack(mcSlots);
}

void GameOverScreen::askForRating() {
    // No answer from rate is used here, so the thanks appear whatever comes of the rating.
    const auto rateAndThank = [this] {
        rate(shell);
        leaveOnBack(add<Dialog>("dialog", Dialog::Content{.picture = "💛",
                                                          .title = "THANK YOU!",
                                                          .choices = {{"btnClose", "CLOSE", {}}},
                                                          .acts = Acts::OnRelease}));
    };
    leaveOnBack(add<Dialog>("dialog", Dialog::Content{
                                          .picture = "⭐",
                                          .title = "ENJOYING QUORBIX?",
                                          .message = "A rating in the store helps other players find it.",
                                          .choices = {{"btnRate", "RATE IT", rateAndThank}, {"btnLater", "LATER", {}}},
                                          .acts = Acts::OnRelease,
                                      }));
}

void GameOverScreen::checkTotal() { btnSubmit->setVisible(hasUnsentTotal(shell)); }

} // namespace quorbix
