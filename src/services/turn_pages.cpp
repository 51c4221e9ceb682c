/*
 * Shows one page at a time: the call to the next player's turn, or the ranked results when the
 * current player's index has run past the list. Both pages start from openPage, which clears the
 * node first. Names, scores and the index stay in the shell, so a new TurnPages picks up where the
 * round stands. READY starts the turn through the shell; AGAIN clears the scores and returns to
 * the first turn page.
 */
#include "services/turn_pages.hpp"

#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr double pageWidth = 352;
constexpr double mainButtonHeight = 66;
constexpr double resultTextSize = 24;

constexpr Rect strip(double top, double height) { return {20, top, pageWidth - 40, height}; }

Button& addMainButton(Card& sheet, std::string name, std::string text, Icon icon) {
    const Rect box = sheet.bounds().inset(20).bottomPart(mainButtonHeight);
    return sheet.add<Button>(std::move(name), box, buttons::primary, std::move(text), icon);
}

} // namespace

TurnPages::TurnPages(Node& parent, AppShell& appShell, Action whenClosed, std::function<void(Key)> keyHandler)
    : Node{parent, "info"}, shell{appShell}, exit{std::move(whenClosed)}, onPageKey{std::move(keyHandler)} {
    shell.currentPlayer < shell.customScores.size() ? showTurn() : showResults();
}

Panel& TurnPages::openPage(std::string name, double height, std::string closeName) {
    const GameEntry& game = entryOf(shell.gameMode);
    // Clearing first keeps a single page open, but it also removes the sheet and labels of the
    // page before, so no caller may hold on to them.
    removeChildren();
    auto& page = add<Panel>(std::move(name), Size{pageWidth, height});
    page.addHeading(std::string{game.title}, std::move(closeName), exit, fillOf(game.family));
    page.onKey(onPageKey);
    return page;
}

void TurnPages::showTurn() {
    Card& sheet = openPage("player", 470, "btnClose").sheet;
    const bool isFirst = shell.currentPlayer == 0;
    // On the first turn index 0 avoids 0 - 1, which would wrap round in an unsigned index; the
    // texts below then ignore the entry.
    const PlayerScore& previous = shell.customScores[isFirst ? 0 : shell.currentPlayer - 1];

    auto& news = sheet.add<Card>("previous", strip(82, 92), CardStyle::flat(theme::white));
    const Rect room = news.bounds().inset(12);
    news.add<Label>("tf_prev", isFirst ? room : room.topPart(26), isFirst ? "PLAYER 1" : previous.name + " SCORED:",
                    TextStyle{isFirst ? 26.0 : 18.0, theme::mutedInk});
    news.add<Label>("tf_score", room.bottomPart(40), isFirst ? "" : fmt::format("{} POINTS", previous.score),
                    TextStyle{30});

    popIn(sheet.add<Picture>("picture", strip(196, 66), "📲"));
    sheet.add<Label>("caption", strip(274, 24), "IT'S YOUR TURN,", TextStyle{17, theme::mutedInk});
    sheet.add<Label>("tf_name", strip(300, 60), shell.customScores[shell.currentPlayer].name + "!", TextStyle{44});
    addMainButton(sheet, "btnReady", "READY", {"play_arrow"}).onPress([this] {
        // Starting a round does not clear this switch, so one left on would carry over into the
        // turn.
        shell.relax = false;
        shell.finalStart();
    });
}

void TurnPages::showResults() {
    // Sorting a copy leaves the shell's list in turn order, by which currentPlayer counts.
    std::vector<PlayerScore> ranking = shell.customScores;
    // Ties keep their turn order yet get places of their own: scores of 5, 9 and 9 rank the second
    // player 1, the third 2 and the first 3.
    std::ranges::stable_sort(ranking, std::greater{}, &PlayerScore::score);
    std::string names;
    std::string scores;
    int place = 0;
    for (const PlayerScore& player : ranking) {
        names += fmt::format("{}. {}\n", ++place, player.name);
        scores += fmt::format("{}\n", player.score);
    }

    // The last line break leaves an empty line at the foot of both columns.
    const double lineHeight = resultTextSize * TextLayout::lineSpacing;
    const double listHeight = (place + 1) * lineHeight;
    Card& sheet = openPage("results", 318 + listHeight, "btnClose2").sheet;
    popIn(sheet.add<Picture>("picture", strip(84, 70), "🏆"));
    sheet.add<Label>("caption", strip(160, 36), "RESULTS", TextStyle{26});

    auto& list = sheet.add<Card>("list", strip(208, listHeight + 6), CardStyle::flat(theme::white));
    const Rect room = list.bounds().inset(14, 0).moved({0, lineHeight / 2});
    auto& tfName =
        list.add<Label>("tf_name", room.leftPart(196), names, TextStyle{resultTextSize, theme::ink, Align::Left});
    auto& tfScore = list.add<Label>("tf_score", room.rightPart(84), scores,
                                    TextStyle{resultTextSize, theme::shell.bottom, Align::Right});
    // The lines stay level only if both columns shrink alike.
    const double size = std::min(tfName.describe().textSize, tfScore.describe().textSize);
    // Names fitted at 18 beside scores at 24 set both columns to 18. The whole style is replaced,
    // so colour and alignment are passed along.
    for (Label* column : {&tfName, &tfScore}) column->setStyle({size, column->style().color, column->style().align});

    addMainButton(sheet, "btnAgain", "AGAIN", {"replay"}).onPress([this] { again(); });
}

void TurnPages::again() {
    for (PlayerScore& player : shell.customScores) player.score = 0;
    shell.currentPlayer = 0;
    showTurn();
}

} // namespace quorbix
