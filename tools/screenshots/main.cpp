// quorbix-screenshots: plays every menu entry for a few moves, and adds its picture and thumbnail to the assets.
// `quorbix-screenshots I N` takes only every Nth entry from the Ith on, so that the build can share the work out.
#include "hosts/common/assets.hpp"
#include "hosts/headless/parse_number.hpp"
#include "hosts/headless/random_player.hpp"
#include "shell/screens/screenshot.hpp"

#include <iostream>

namespace quorbix {
namespace {

constexpr double fullScale = 1;
constexpr double thumbnailScale = 0.3;

/// The round is still on, nothing hides it, and no points or chips fly over it.
bool isInPlainView(const HeadlessApp& app) {
    constexpr std::array<std::string_view, 7> inTheWay{"mcOver", "sheet",    "intro", "banner",
                                                       "notice", "floating", "debris"};
    return std::ranges::all_of(inTheWay, [&](std::string_view name) { return nodesNamed(app.stage(), name).empty(); });
}

/// A play always runs the same way. `look` gets the number of each of its moments.
void play(const Library& library, Game game, const std::function<void(HeadlessApp&, int moment)>& look) {
    HeadlessApp app{library, {}};
    if (!app.shell().isPlayable(game)) return;
    int moment = 0;
    RandomPlayer{app, 1}.playCalmly(game, [&] { look(app, moment++); });
}

/// Painting costs more than playing, so a first play only finds the moment to paint.
void shoot(const Library& library, Game game) {
    // Random moves lose lives, and a later picture would be one of defeat.
    constexpr int latestMoment = 4;
    std::optional<int> best;
    play(library, game, [&](const HeadlessApp& app, int moment) {
        if ((moment <= latestMoment || !best) && isInPlainView(app)) best = moment;
    });
    play(library, game, [&](HeadlessApp& app, int moment) {
        if (moment != best.value_or(0)) return;
        app.shot(Screenshot::fileOf(library.folder(), game, Screenshot::Kind::Full), fullScale);
        app.shot(Screenshot::fileOf(library.folder(), game, Screenshot::Kind::Thumbnail), thumbnailScale);
    });
}

void run(const std::vector<std::string_view>& words) {
    if (words.size() != 2) throw std::runtime_error{"usage: quorbix-screenshots FIRST STEP"};
    const std::span<const MenuEntry> entries = menuEntries();
    const auto first = parseNumber<std::size_t>(words[0], 1, entries.size());
    const auto step = parseNumber<std::size_t>(words[1], 1, entries.size());

    const Library library{findAssets()};
    std::filesystem::create_directories(Screenshot::fileOf(library.folder(), Game{}, {}).parent_path());
    for (std::size_t index = first - 1; index < entries.size(); index += step)
        shoot(library, entries[index].firstMode().game);
}

} // namespace
} // namespace quorbix

int main(int argc, char** argv) {
    try {
        quorbix::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "quorbix-screenshots: " << error.what() << '\n';
        return 2;
    }
}
