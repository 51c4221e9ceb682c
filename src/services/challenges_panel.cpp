/*
 * Shows the challenges as pages of cards, with a pager and the reward total below and dialogs on
 * top. The constructor asks the server for its list, and once the request ends, setInfo builds the
 * cards from whatever list is then stored. GO on a card starts a run through the shell; a panel
 * built while the shell holds a challenge opens at once and shows how it ended. Turning a page
 * stores its first index and rebuilds the cards. checkTotal decides what the button beside the
 * total does, and runs again after it was used.
 */
#include "services/challenges_panel.hpp"

#include "services/leaderboard.hpp"
#include "services/panel_parts.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

// Must match the grid below: its 2 columns and 4 rows make the 8 boxes that setInfo fills.
constexpr int cardsOnAPage = 8;
constexpr GridLayout cardGrid{{13, 70, 2 * 175, 4 * 135}, 2, 4};
constexpr Rect countBox{17, 610, 342, 22};
constexpr Rect footBox{17, 636, 342, 48};
// Leaves room for the pager buttons: each is 52 wide and 12 more stay free beside it, so 342 - 2 *
// 64 = 214 remain for the total.
constexpr Rect totalBox = footBox.inset(64, 0);
constexpr Millis outcomeTime = 2500ms;

// A game mode that is not listed gets a card with an empty title.
constexpr std::array titledGames{1, 4, 5, 6, 9, 11, 14, 15, 16, 17, 18, 19, 20, 34, 35, 38, 40, 41, 44, 45, 47};

std::string cardTitle(int gameMode) {
    return std::ranges::count(titledGames, gameMode) > 0 ? std::string{getName(gameMode)} : "";
}

void addStars(Node& sheet, Point middle) {
    for (const int number : {1, 2}) {
        const Point centre = middle + Point{number == 1 ? -84.0 : 84.0, 0};
        auto& star = sheet.add<IconView>(fmt::format("star{}", number), Rect::around(centre, {56, 56}), Icon{"star"},
                                         theme::paperLip);
        // The delays differ, so the stars light up one after the other, at 300 and 600 ms.
        star.after(300ms * number, [&star] {
            star.setColor(theme::action);
            popIn(star);
            scatterDebris(*star.parent(), star.centre(), theme::action);
        });
    }
}

} // namespace

ChallengesPanel::ChallengesPanel(Node& parent, AppShell& appShell, Action onNewList)
    : Panel{parent, "mcChallenge"}, shell{appShell}, list{appShell}, holder{sheet.add("holder")} {
    addHeading("CHALLENGES", "btnExit", [this] { hideChallenge(); });
    addHelpButton(*this).onPress([this] { openMe(); });
    addFoot();
    // Has to follow addFoot, which creates the button that this one styles.
    checkTotal();

    holder.add<ListStatus>(cardGrid.area);
    // The reply may come after the panel has gone, so the callback checks a Ref before it touches
    // anything; onNewList is not called then either.
    list.loadPreAd([panel = Ref{*this}, onNewList = std::move(onNewList)](bool isNew) {
        if (!panel) return;
        if (isNew) onNewList();
        // Runs after a failed request too, since this is what puts the cards in place of the
        // ListStatus.
        panel->setInfo();
    });

    // Without a challenge the panel is built hidden and waits for openChall.
    setVisible(shell.challenge.has_value());
    if (shell.challenge) {
        showOutcome(*shell.challenge);
        // Cleared only after showOutcome has read it, or a completed challenge would be reported
        // as failed.
        shell.challenge->finished = false;
    } else if (shell.challenges.values.number("welcome") != 1) {
        showWelcome();
    }
}

void ChallengesPanel::openChall() {
    raise();
    show();
    list.markSeen();
}

void ChallengesPanel::hideChallenge() {
    // Forgets the challenge, so that a panel built later does not open to show the same outcome
    // again.
    shell.challenge.reset();
    hide();
}

void ChallengesPanel::addFoot() {
    tfTotal = sheet.add<Label>("tf_total", countBox, "", TextStyle{14, theme::mutedInk});
    btnPrev = sheet.add<Button>("btnPrev", footBox.leftPart(52), pagerStyle, Icon{"chevron_left"});
    btnNext = sheet.add<Button>("btnNext", footBox.rightPart(52), pagerStyle, Icon{"chevron_right"});
    btnPrev->onPress([this] { turn(-1); });
    btnNext->onPress([this] { turn(1); });
    btnPrev->hide();
    btnNext->hide();

    const ButtonStyle style{CardStyle::flat(theme::shell, 14), theme::white, 20};
    sheet.add<Pill>("tf_score", totalBox.leftPart(totalBox.width - 58), Icon{"star"}, style)
        .setNumber(shell.challenges.challengeScore());
    btnTick = sheet.add<Button>("btnTick", totalBox.rightPart(52), pagerStyle, Icon{});
}

// With 20 entries and a first index of 16 this builds cards 16 to 19, shows btnPrev, and hides
// btnNext because 16 + 8 is not below 20.
void ChallengesPanel::setInfo() {
    const std::vector<ChallengeEntry> entries = list.entries();
    const auto count = static_cast<int>(entries.size());
    const int first = list.pageStart();
    tfTotal->setText(fmt::format("{} CHALLENGES", count));
    btnPrev->setVisible(first > 0);
    btnNext->setVisible(first + cardsOnAPage < count);

    holder.removeChildren();
    for (int index = first; index < std::min(first + cardsOnAPage, count); ++index) {
        addCard(entries[index], cardGrid.box(index - first).inset(4));
    }
}

void ChallengesPanel::addCard(const ChallengeEntry& entry, Rect box) {
    const bool isDone = shell.challenges.isFinished(entry.id);
    // Empty when the app does not know the game; the card then has no picture and its GO button is
    // disabled.
    const std::optional<Game> game = gameByNumber(entry.gameMode);
    const Color ink = isDone ? theme::white : theme::ink;
    const Color faintInk = isDone ? theme::white : theme::mutedInk;

    auto& card = holder.add<Card>("HomeWork", box, CardStyle::raised(isDone ? theme::right.darker(0.1) : theme::white));
    card.setLook(isDone ? "done" : "open");
    const Rect room = card.face().inset(10, 9);
    if (game) addGamePicture(card, "frame", room.topPart(40).leftPart(40), entryOf(*game));
    card.add<Label>("tf_game", room.topPart(40).rightPart(room.width - 47), cardTitle(entry.gameMode),
                    TextStyle{.size = 13, .color = ink, .align = Align::Left, .wraps = true});

    const Rect figures = room.bottomPart(62).leftPart(92);
    card.add<Label>("tf_id", figures.topPart(16), fmt::format("#{}", entry.id), TextStyle{12, faintInk, Align::Left});
    card.add<Label>("tf_points", figures.inset(0, 16), std::to_string(entry.target), TextStyle{26, ink, Align::Left});
    card.add<Label>("tf_reward", figures.bottomPart(16), fmt::format("REWARD: {}", entry.reward),
                    TextStyle{12, faintInk, Align::Left});

    const Rect goBox = room.bottomPart(48).rightPart(52);
    // A finished card ends here with a check mark that has no action, so its challenge cannot be
    // started from it again.
    if (isDone) {
        card.add<Button>("btnGo", goBox, buttons::glass, Icon{"check"});
        return;
    }
    ButtonStyle goStyle = buttons::primary.sized(17);
    goStyle.card.corners = 14;
    auto& btnGo = card.add<Button>("btnGo", goBox, goStyle, "GO");
    // A list from the server may name a game that this app does not have.
    btnGo.setEnabled(game && shell.isPlayable(*game));
    // Copies the entry, because the list that it comes from is local to setInfo and gone by the
    // time of a press.
    btnGo.onPress([this, entry, game] {
        if (game) shell.startChallenge({entry.id, *game, entry.target, entry.reward});
    });
}

// setPageStart stops at 0, but the upper end is guarded only by setInfo hiding btnNext on the last
// page.
void ChallengesPanel::turn(int pages) {
    list.setPageStart(list.pageStart() + pages * cardsOnAPage);
    setInfo();
}

void ChallengesPanel::checkTotal() {
    Store& record = shell.challenges.values;
    record.defaultGroup({{"challengeSubmit", 0}});
    const Score total = shell.challenges.challengeScore();
    // True when the total has grown beyond the one recorded as sent, for example 150 earned
    // against a challengeSubmit of 100.
    const bool isUnsent = record.number("challengeSubmit") < total;

    btnTick->setStyle(isUnsent ? ButtonStyle{CardStyle::raised(theme::action, 14)} : pagerStyle);
    btnTick->setIcon({isUnsent ? "upload" : "leaderboard"});
    btnTick->setLook(isUnsent ? "send" : "lists");
    // The total and its state are copied into the action, so it sends what was counted when the
    // button was set up. That is why both branches are handed checkAgain to bring the button up to
    // date.
    btnTick->onPress([this, isUnsent, total] {
        const auto checkAgain = [panel = Ref{*this}] {
            if (panel) panel->checkTotal();
        };
        btnHelpSubmit.remove();
        isUnsent ? submit(shell, challengeTotal, total, checkAgain) : showRes(shell, challengeTotal, checkAgain);
    });
    // The order of the two conditions matters: firstTime is not asked before there is something to
    // send.
    if (isUnsent && shell.mainStore.values.firstTime("challengeTick")) {
        btnHelpSubmit = addHint(sheet, btnTick->box(), "Send your rewards to the leaderboard");
        btnHelpSubmit->setName("btnHelpSubmit");
    }
}

// There is one slot for a dialog, so a new one takes the place of the one before.
void ChallengesPanel::showInfo(std::string look, const Dialog::Content& content) {
    mcInfo.replace(add<Dialog>("mcInfo", content));
    mcInfo->setLook(std::move(look));
    // Back leaves the whole panel, not just the dialog.
    mcInfo->onKey(onBack([this] { hideChallenge(); }));
}

void ChallengesPanel::showWelcome() {
    // Only this button records the welcome. Leaving by the back key does not, so the next panel
    // built without a challenge shows it again.
    const auto close = [&record = shell.challenges.values] {
        record.set("welcome", 1);
        record.flush();
    };
    showInfo("welcome",
             {.picture = "🚩",
              .title = "CHALLENGES",
              .message = "Each card names a game and a score. Reach that score in one round to earn the reward.",
              .choices = {{"btnClose", "LET'S GO", close}}});
}

void ChallengesPanel::openMe() {
    showInfo("help",
             {.picture = "🎯",
              .title = "HOW IT WORKS",
              .message =
                  "The large number is your target. The round stops as soon as you reach it, and you may try "
                  "as often as you like. Each reward is earned once, and their total has a leaderboard of its own.",
              .choices = {{"btnClose", "GOT IT", {}}}});
}

void ChallengesPanel::showOutcome(const ChallengeRun& run) {
    shell.playSound(run.finished ? Sound::Ding : Sound::endSound);
    const Dialog::Line target{"TARGET", std::to_string(run.goal.target)};
    if (run.finished) {
        showInfo("complete", {.picture = "🏆",
                              .title = "CHALLENGE COMPLETE!",
                              .lines = {target, {"REWARD", std::to_string(run.goal.reward)}}});
        // Must follow showInfo, which creates the dialog that the stars are placed on.
        addStars(mcInfo->sheet, {mcInfo->sheet.bounds().centre().x, 56});
    } else {
        showInfo("failed", {.picture = "🙁", .title = "CHALLENGE FAILED", .lines = {target}});
    }
    // Serves both a press and the timer, so the dialog goes after 2.5 seconds or sooner if it is
    // tapped.
    const auto close = [this] { mcInfo.remove(); };
    mcInfo->onPress(close);
    mcInfo->after(outcomeTime, close);
}

} // namespace quorbix
