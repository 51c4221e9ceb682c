/*
 * Shows four featured games and a list of the latest scores, from either of which a game can be
 * started. The constructor puts up signs of loading and sends two requests, whose replies may come
 * in either order: showScores fills the list and showFeatured the tiles. They share `status`,
 * which lies over the list, and `hasScoresReply`, which tells showFeatured whether the status
 * already speaks for the scores. Games arrive as numbers in text, and a tap on one ends in
 * playGame.
 */
#include "services/news_panel.hpp"

#include "services/score_protocol.hpp"
#include "services/service_titles.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int latestScoresList = 1;
constexpr int featuredList = 2;
constexpr int tileCount = 4;
constexpr Rect tilesBox{8, 100, 360, 124};
constexpr Rect rowsBox{8, 258, 362, 428};
constexpr double rowHeight = 65;

// The caption is 22 high and starts 26 above the box, which leaves a gap of 4: over the tiles, at
// 100, it covers 74 to 96.
Rect captionOver(Rect box) { return {16, box.y - 26, 344, 22}; }

// Text that is no whole number becomes 0, so a malformed row is still shown instead of stopping
// the rest.
int gameModeOf(const std::string& text) { return wholeNumberOf(text).value_or(0); }

/// A number that is no game is pictured as it is titled.
const GameEntry& pictured(int gameMode) { return entryOf(gameByNumber(gameMode).value_or(Game::WordSearch)); }

void showSign(Card& tile, Icon icon, std::string look) {
    tile.add<IconView>("mcLoading", tile.face().centred({32, 32}), icon, theme::mutedInk).setLook(std::move(look));
}

} // namespace

NewsPanel::NewsPanel(Node& parent, AppShell& appShell)
    : Panel{parent, "news"}, shell{appShell}, holder{sheet.add<ScrollList>("holder", rowsBox)},
      status{sheet.add<ListStatus>(rowsBox)} {
    addHeading("NEWS", "btnClose", [this] { remove(); });
    const TextStyle captionStyle{14, theme::mutedInk, Align::Left};
    sheet.add<Label>("caption", captionOver(tilesBox), "FEATURED GAMES", captionStyle);
    sheet.add<Label>("caption", captionOver(rowsBox),
                     shell.settings.server.empty() ? "LATEST SCORES ON THIS DEVICE" : "LATEST SCORES", captionStyle);
    for (const Rect place : rowOf(tileCount, tilesBox, 4)) {
        tiles.push_back(&sheet.add<Card>(numbered("b", tiles.size() + 1), place, CardStyle::raised(theme::white, 14)));
        showSign(*tiles.back(), {"hourglass_empty"}, "loading");
    }

    request(listRequest(latestScoresList), [this](const WebReply& reply) { showScores(reply); });
    request(listRequest(featuredList), [this](const WebReply& reply) { showFeatured(reply); });
}

WebRequest NewsPanel::listRequest(int list) const {
    return {fmt::format("{}/settings/quorbix/loadLatest_new.php?typ={}?c={}", shell.settings.server, list,
                        cacheBreaker(shell, 100))};
}

void NewsPanel::showScores(const WebReply& reply) {
    // Set for a failed reply too. Otherwise a featured reply that comes later would hide the
    // failure message.
    hasScoresReply = true;
    if (!reply) return status.showFailure();

    // The cells are read below in the order in which the columns are named here, so the two have
    // to change together.
    const Table rows = parseRows(*reply, {"nick", "score", "gameMode"});
    rows.empty() ? status.showEmpty("NO SCORES YET") : status.hide();
    for (const Row& row : rows) addRow(row[0], row[1], gameModeOf(row[2]));
}

void NewsPanel::addRow(const std::string& nick, const std::string& score, int gameMode) {
    Node& row = holder.addRow("ThumbHolder", rowHeight);
    auto& card = row.add<Card>("card", row.bounds().leftPart(tilesBox.width - 2).inset(0, 2),
                               CardStyle::raised(theme::white, 14));
    const Rect face = card.face();
    addGamePicture(card, "bc", face.leftPart(face.height).inset(6), pictured(gameMode));

    // The picture ends 6 before the end of its square. The texts begin 4 before it and are then
    // inset by 8, so they start 4 past it, 10 from the picture.
    const Rect texts = face.rightPart(face.width - face.height + 4).inset(8);
    card.add<Label>("tf", texts.topPart(22), serviceTitle(gameMode), TextStyle{16, theme::ink, Align::Left});
    card.add<Label>("tfd", texts.bottomPart(18), toUpper(fmt::format("{} scored {} points!", nick, score)),
                    TextStyle{13, theme::mutedInk, Align::Left});
    // The list scrolls under the finger, so a row waits for the finger to come up on it.
    card.onRelease([this, gameMode] { playGame(gameMode); });
}

void NewsPanel::showFeatured(const WebReply& reply) {
    if (reply && !hasScoresReply) status.hide();
    // The table is empty after a failure as well as after a reply without games, so `reply` is
    // checked below to tell the two apart.
    const Table rows = reply ? parseRows(*reply, {"gameMode"}) : Table{};

    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Card& tile = *tiles[i];
        // Takes away the sign of loading before the tile gets its picture, its failure sign or
        // nothing.
        tile.removeChildren();
        if (!reply) {
            showSign(tile, {"cloud_off"}, "failed");
        } else if (i >= rows.size()) {
            // With two games in the reply, tiles 3 and 4 are hidden. Games past the fourth are not
            // shown, as the loop runs over the tiles.
            tile.hide();
        } else {
            const int gameMode = gameModeOf(rows[i][0]);
            addGamePicture(tile, "bc", tile.face().inset(6).topPart(70), pictured(gameMode));
            tile.add<Label>("tf", tile.face().inset(0, 2).bottomPart(42), serviceTitle(gameMode),
                            TextStyle{.size = 12, .wraps = true});
            tile.onPress([this, gameMode] { playGame(gameMode); });
        }
    }
    // Here all four tiles have been hidden, and the message takes their place. After a failure
    // they stay and show their own signs.
    if (reply && rows.empty()) {
        sheet.add<Label>("tf_featured", tilesBox, "NO GAMES FEATURED TODAY", TextStyle{15, theme::mutedInk});
    }
}

void NewsPanel::playGame(int gameMode) {
    // The number comes from the server and may belong to no game. Such an entry is shown, but a
    // tap on it does nothing.
    if (const std::optional<Game> game = gameByNumber(gameMode)) shell.playFromSaved(*game);
}

} // namespace quorbix
