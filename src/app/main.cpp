// The desktop program: gives the app a window, sound, files and the web.

#include "app/app.hpp"
#include "hosts/common/assets.hpp"
#include "hosts/common/file_storage.hpp"
#include "hosts/common/http_web.hpp"
#include "hosts/common/settings_file.hpp"
#include "hosts/desktop/desktop.hpp"
#include "hosts/desktop/options.hpp"
#include "localweb/local_web.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace quorbix {
namespace {

// The order of the locals matters: each is built from those above it, and they are destroyed in
// reverse, so the app goes before everything that it refers to.
void play(const Options& options) {
    const std::filesystem::path assets = findAssets();
    Settings settings = loadSettings(assets / "settings.json");
    // The command line comes after the settings file, so its server wins.
    if (options.server) useServer(settings, *options.server);
    // The folder has to be made before FileStorage is given it below.
    if (options.dataFolder) makeDataFolder(*options.dataFolder);

    const Library library{assets};
    FileStorage storage{options.dataFolder ? *options.dataFolder : defaultDataFolder()};
    CairoTypesetter typesetter{assets / "fonts"};
    Desktop desktop{typesetter};
    HttpWeb remoteWeb;
    LocalWeb web{remoteWeb, storage, desktop.system(), library};

    const Platform platform{typesetter, desktop.audio(), storage, web, desktop.system()};
    // The settings are moved from and must not be read after this. The seed differs from run to
    // run.
    App app{platform, library, std::move(settings), std::random_device{}()};
    desktop.run(app);
}

} // namespace
} // namespace quorbix

int main(int argc, char** argv) {
    try {
        const auto options = quorbix::parseOptions(std::vector<std::string_view>{argv + 1, argv + argc});
        if (options.wantsHelp) {
            // The text is passed as an argument, so braces in it are printed as they stand.
            fmt::print("{}", quorbix::usage);
        } else if (options.wantsVersion) {
            fmt::print("quorbix {}\n", QUORBIX_VERSION);
        } else {
            quorbix::play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        // Failures of start-up, such as a missing assets file, end here as one line on stderr and
        // a failing exit code.
        fmt::print(stderr, "quorbix: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
