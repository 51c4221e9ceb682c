// quorbix-sheets: contact sheets of the screens, and of each game's how-to page, start and mid-play.
#include "content/library.hpp"
#include "hosts/common/assets.hpp"
#include "hosts/common/canvas.hpp"
#include "hosts/headless/random_player.hpp"
#include "sheets/contact_sheet.hpp"

#include <fmt/format.h>

#include <iostream>

namespace quorbix {
namespace {

constexpr double scale = 0.8;
constexpr int columns = 6;
// Each game gives three exposures, so four games fill two rows of six columns.
constexpr std::size_t gamesPerSheet = 4;
constexpr Millis settlingTime = 800ms;

// Makes the sheets and writes them to one folder, sharing the assets and fonts among them. The
// apps are made per job: one for all the screens, then a new one for each game.
class Studio {
public:
    explicit Studio(std::filesystem::path sheetsFolder) : folder{std::move(sheetsFolder)} {
        std::filesystem::create_directories(folder);
    }

    void shootEverything() {
        HeadlessApp app{library, {}};
        shootScreens(app);
        const std::vector<Game> games = app.playableGames();
        for (std::size_t first = 0; first < games.size(); first += gamesPerSheet) {
            // The last group may be short: ten games make sheets of 4, 4 and 2.
            shootGames(std::span{games}.subspan(first, std::min(gamesPerSheet, games.size() - first)));
        }
    }

    /// The sheet is named for its games: games-64-76.png.
    void shootGames(std::span<const Game> games) {
        std::string name = "games";
        std::vector<Exposure> exposures;
        for (const Game game : games) {
            name += fmt::format("-{}", numberOf(game));
            shootGame(game, exposures);
        }
        write(name, exposures);
    }

private:
    static Exposure expose(HeadlessApp& app, std::string caption) {
        app.paint(scale);
        return {std::move(caption), app.canvas(scale).bitmap()};
    }

    /// The intro, the menu, and wherever each of the menu's own buttons leads.
    void shootScreens(HeadlessApp& app) {
        app.wait(1500ms);
        std::vector<Exposure> exposures{expose(app, "intro")};
        // Each button is tapped from a restarted app, so that the screen the last one led to is
        // not the starting point of the next.
        const auto openMenu = [&] {
            app.restart(HeadlessApp::Ending::Kill);
            app.openMenu();
            app.wait(settlingTime);
        };
        openMenu();
        exposures.push_back(expose(app, "menu"));
        // The welcome shows once, and would otherwise cover every button of the menu.
        for (const NodeView& later : nodesNamed(app.stage(), "btnLater")) app.tap(later.centre());
        app.wait(settlingTime);
        // The centres are read once from the menu and tapped after later restarts, so the menu has
        // to come back with the same layout.
        for (const NodeView& button : touchableNodes(app.stage())) {
            if (!button.name.starts_with("btn")) continue;
            openMenu();
            app.tap(button.centre());
            app.wait(settlingTime);
            // Buttons that end at the how-to page or leave the app add no picture to the sheet.
            if (app.state() != "howto" && app.state() != "exited") exposures.push_back(expose(app, button.name));
        }
        write("screens", exposures);
    }

    void shootGame(Game game, std::vector<Exposure>& exposures) {
        const int number = numberOf(game);
        HeadlessApp app{library, {}};
        app.openHowTo(game);
        app.wait(settlingTime);
        exposures.push_back(expose(app, fmt::format("{}: how to", number)));

        std::vector<Exposure> moments;
        // Which moment is the last is known only when the play ends, so each is kept, without a
        // caption. A play of one moment gives the same picture for start and mid-play.
        RandomPlayer{app, 1}.playCalmly(game, [&] { moments.push_back(expose(app, "")); });
        // With no moments, the stage as the play left it stands in for both, and front() and
        // back() have an element to return.
        if (moments.empty()) moments.push_back(expose(app, ""));
        exposures.push_back({fmt::format("{}: start", number), moments.front().picture});
        exposures.push_back({fmt::format("{}: mid-play", number), moments.back().picture});
    }

    void write(const std::string& name, const std::vector<Exposure>& exposures) {
        const std::filesystem::path file = folder / (name + ".png");
        writeContactSheet(file, exposures, columns, typesetter);
        std::cout << file.string() << '\n';
    }

    std::filesystem::path folder;
    Library library{findAssets()};
    // Reads library.folder(), so it must stay declared after library: members are initialized in
    // the order of declaration.
    CairoTypesetter typesetter{library.folder() / "fonts"};
};

void run(const std::vector<std::string_view>& words) {
    if (words.size() < 2) throw std::runtime_error{"usage: quorbix-sheets --all DIR | DIR GAME_NUMBER..."};
    if (words[0] == "--all") return Studio{words[1]}.shootEverything();

    std::vector<Game> games;
    // The numbers are parsed before the Studio makes its folder, so an exception here leaves no
    // new folder behind.
    for (const std::string_view number : std::span{words}.subspan(1)) games.push_back(parseGame(number));
    Studio{words[0]}.shootGames(games);
}

} // namespace
} // namespace quorbix

int main(int argc, char** argv) {
    try {
        quorbix::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "quorbix-sheets: " << error.what() << '\n';
        return 2;
    }
}
