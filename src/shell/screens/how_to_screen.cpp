/*
 * Builds the page shown before a game and starts play from it. The constructor picks the menu
 * entry for shell.gameMode and lays the page out from the bottom up: first the way in, which is a
 * start button or a group's modes, then the options row if there is one, and the help page gets
 * the space left under the header. Presses write the choices to the shell or its store and leave
 * through finalStart, playFromSaved or backMenu. btnInfo holds the hint on show, which a press on
 * what it explains takes away.
 */
#include "shell/screens/how_to_screen.hpp"

#include "services/history_chart.hpp"
#include "services/language.hpp"
#include "services/leaderboard.hpp"
#include "services/panel_parts.hpp"
#include "services/players_editor.hpp"
#include "shell/game_list.hpp"
#include "ui/button.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr double footMargin = 20;
constexpr double startHeight = 68;
constexpr double optionsHeight = 54;
constexpr double modeHeight = 58;
constexpr double modeGap = 8;
/// More modes than this stand in two columns.
constexpr int modesInAColumn = 3;
constexpr Rect cornerPlayersBox = Rect::around({361, 34}, {66, 52});

} // namespace

// entry, game and colors are each made from the one before, so their order in the class matters.
HowToScreen::HowToScreen(Node& parent, AppShell& appShell)
    : Screen{parent, "howto", appShell}, entry{menuEntryOf(appShell.gameMode)}, game{entry.firstMode()},
      colors{fillOf(game.family)} {
    shell.gameMode = game.game;
    // MenuScreen shows its NEW badge on the pictures' button only while this isn't 1, so a visit
    // here ends it too.
    shell.mainStore.values.set("btnBrowser", 1);

    // A group's modes take the room of the large picture.
    const double headerHeight = entry.isGroup() ? 68 : 172;
    addTitle(headerHeight);
    mcHelp = add("mcHelp");

    const Help help = Help::of(entry, shell.library);
    const int modeRows = std::min(static_cast<int>(entry.modes.size()), modesInAColumn);
    // Three modes take 3 * (58 + 8) - 8 = 190, as no gap follows the last row.
    const double wayInHeight = entry.isGroup() ? modeRows * (modeHeight + modeGap) - modeGap : startHeight;
    const Rect wayIn = band(stageBox.height - footMargin - wayInHeight, wayInHeight);
    entry.isGroup() ? addModes(wayIn, help) : addStart(wayIn);

    const Rect options = band(wayIn.y - theme::gap - optionsHeight, optionsHeight);
    // addOptions builds the row and tells whether it holds anything; if not, the page reaches down
    // into its place.
    const double pageBottom = (addOptions(options) ? options.y : wayIn.y) - theme::gap;
    const auto ownPicture = shell.games.helpPictures.find(entry.game);
    mcHelp->add<HelpPage>(band(headerHeight + theme::gap, pageBottom - headerHeight - theme::gap), help, colors.top,
                          ownPicture != shell.games.helpPictures.end() ? ownPicture->second : nullptr);

    // The hint may come from addTitle, before mcHelp exists, and would then lie below the page.
    if (btnInfo) btnInfo->raise();

    onKey(onBack([this] { backMenu(); }));
    const bool hasChoicesToMake = entry.isGroup() || game.has(trait::colorBlind);
    // With showHowTo off, the game starts straight away, unless there are modes or the colour
    // blind switch to choose from. The relax switch doesn't hold the page.
    if (!hasChoicesToMake && !shell.mainStore.isOn(option::showHowTo)) shell.finalStart();
}

void HowToScreen::addTitle(double height) {
    auto& header = addHeader(*this, colors, height);
    const bool isCornerTaken = addCorner();
    if (entry.isGroup()) {
        constexpr double titleSize = 24;
        constexpr double pictureSide = 34;
        header.add<Label>("title", top_bar::middle.inset(8, 0), std::string{entry.title},
                          TextStyle{titleSize, theme::white});
        if (!isCornerTaken) {
            header.add<Picture>("picture", top_bar::mute.inset(2), game.picture);
        } else {
            // With the corner taken, the picture stands just before the title, so that no page goes without one.
            const double titleLeft = top_bar::middle.centre().x - textWidth(header, entry.title, {titleSize}) / 2;
            // A title 120 wide puts the picture's centre 60 + 8 + 17 = 85 left of the middle; the
            // max keeps a long title from pushing that centre past the left edge of
            // top_bar::middle.
            const Point centre{std::max(titleLeft - 8 - pictureSide / 2, top_bar::middle.x),
                               top_bar::middle.centre().y};
            header.add<Picture>("picture", Rect::around(centre, {pictureSide, pictureSide}), game.picture);
        }
    } else {
        header.add<Picture>("picture", band(30, 72), game.picture);
        header.add<Label>("title", band(112, 44), std::string{entry.title}, TextStyle{28, theme::white});
    }
    add<Button>("btnExit", top_bar::exit, buttons::glass, Icon{"arrow_back"}).onPress([this] { backMenu(); });
}

bool HowToScreen::addCorner() {
    if (game.has(trait::languages)) {
        add<LanguageFlag>(shell, top_bar::mute);
        return true;
    }
    // A relax game gets its players' button from addOptions instead, unless it is solo only.
    if (game.has(trait::soloOnly) || game.has(trait::relax)) return false;

    addPlayers(cornerPlayersBox, buttons::glass.sized(theme::smallestText)).stackCaption();
    if (shell.mainStore.values.firstTime("multiHelp3")) btnInfo = addHint(*this, cornerPlayersBox, "Play with friends");
    return true;
}

Button& HowToScreen::addPlayers(Rect box, ButtonStyle style) {
    auto& button = add<Button>("btnMulti", box, style, "PLAYERS", Icon{"groups"});
    button.onPress([this] { showMulti(); });
    return button;
}

void HowToScreen::showMulti() {
    btnInfo.remove();
    shell.mainStore.values.set("multiHelp3", 1);
    shell.mainStore.values.flush();
    add<PlayersEditor>(shell);
}

void HowToScreen::addStart(Rect box) {
    auto& start = mcHelp->add<Button>("btnStart", box, buttons::primary, "START", Icon{"play_arrow"});
    start.onPress([this] { shell.finalStart(); });
}

void HowToScreen::addModes(Rect area, const Help& help) {
    const auto count = static_cast<int>(entry.modes.size());
    const int columns = count > modesInAColumn ? 2 : 1;
    // Six modes make 6 / 2 = 3 lines of two, filled from left to right. The captions of the help
    // table are matched by this same index, so its mode rows must follow the order of entry.modes.
    std::size_t next = 0;
    for (const Rect line : columnOf(count / columns, area, modeGap)) {
        for (const Rect place : rowOf(columns, line, modeGap)) {
            const GameEntry& mode = entry.modes[next];
            addMode(mode, next < help.modeCaptions.size() ? help.modeCaptions[next] : std::string{mode.title}, place);
            ++next;
        }
    }
}

void HowToScreen::addMode(const GameEntry& mode, std::string caption, Rect box) {
    const int number = numberOf(mode.game);
    // Each side button cuts 48 + 6 from box, so they must come before the card: 300 shrinks to
    // 246, or to 192 with history.
    const auto addSideButton = [&](std::string name, Icon icon) -> Button& {
        constexpr double width = 48;
        const Rect place = box.rightPart(width);
        box.width -= width + 6;
        return mcHelp->add<Button>(std::move(name), place, buttons::plain.inked(colors.top), icon);
    };
    // The handlers keep a reference to mode, so entry.modes must outlive the buttons.
    addSideButton(numbered("btnRes", number), {"leaderboard"}).onPress([this, &mode] { showRes(shell, mode.game); });
    if (entry.showsHistory) {
        addSideButton(numbered("p", number), {"show_chart"}).onPress([this, &mode] {
            showProgress(*this, shell, mode.game);
        });
    }

    const bool isNarrow = entry.modes.size() > modesInAColumn;
    auto& button = mcHelp->add<Card>(numbered(isNarrow ? "b" : "btn", number), box, buttons::primary.card);
    const Rect room = button.face().inset(14, 6);
    const Score best = shell.mainStore.best(mode.game);
    button.add<Label>("label", room.topPart(24), std::move(caption), TextStyle{18, theme::ink, Align::Left});
    button.add<Label>(numbered("best", number), room.bottomPart(18),
                      fmt::format("{}{}", isNarrow ? "" : "YOUR BEST: ", best),
                      TextStyle{13, theme::ink, Align::Left, Weight::SemiBold});
    button.onPress([this, &mode] { shell.playFromSaved(mode.game); });
}

bool HowToScreen::addOptions(Rect area) {
    // The options are gathered first and built last, because the width of each depends on how many
    // there are.
    std::vector<std::function<void(Rect)>> options;
    if (game.has(trait::relax)) {
        options.emplace_back([this](Rect box) {
            add<Switch>("btnRelax", box, "RELAX", Icon{"spa"}, colors.top, shell.relax).onChange([this](bool on) {
                btnInfo.remove();
                // Kept in the shell alone, while the colour blind setting goes to the store.
                shell.relax = on;
            });
            if (shell.mainStore.values.firstTime("relax")) btnInfo = addHint(*this, box, "Nothing is recorded");
        });
        if (!game.has(trait::soloOnly))
            options.emplace_back([this](Rect box) { addPlayers(box, buttons::plain.sized(16)); });
    }
    if (game.has(trait::colorBlind)) {
        options.emplace_back([this](Rect box) {
            const bool isOn = shell.mainStore.isOn(option::colorBlind);
            auto& toggle = mcHelp->add<Switch>("btnColor", box, "COLOUR BLIND", Icon{"visibility"}, colors.top, isOn);
            toggle.onChange([this](bool on) { shell.mainStore.turn(option::colorBlind, on); });
        });
    }

    const std::vector<Rect> places = rowOf(static_cast<int>(options.size()), area);
    for (std::size_t i = 0; i < options.size(); ++i) options[i](places[i]);
    return !options.empty();
}

void HowToScreen::backMenu() {
    shell.leader.remove();
    shell.goToState(State::Menu);
}

} // namespace quorbix
