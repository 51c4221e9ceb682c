// What the player is told when the device refuses a save, and what becomes of the changes.
#include "shell/app_shell.hpp"
#include "stage/stage.hpp"
#include "support/rack_player.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace quorbix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view refused = "Your progress could not be saved";

struct Saves : testing::Test {
    ~Saves() override { fs::remove_all(folder); }

    /// A file in the folder's place fails every save, whoever runs the test.
    void block() const {
        fs::remove_all(folder);
        const std::ofstream file{folder};
    }

    void unblock() const {
        fs::remove(folder);
        fs::create_directory(folder);
    }

    /// A round of WORD MASTER up to the game-over screen, which records it.
    Score playARound() {
        player.open(Game::WordMaster);
        const Score points = scoreAWord(player);
        player.tap("btnExit");
        EXPECT_EQ(player.state(), "over");
        return points;
    }

    std::vector<std::string> notices() const { return textsOf(player.nodes("notice")); }

    const fs::path folder = fs::path{testing::TempDir()} / ("quorbix-saves-" + std::to_string(::getpid()));
    Player player{{.dataFolder = folder}};
};

TEST_F(Saves, AFailedFlushIsToldOnceAndItsChangesWrittenByTheNextThatSucceeds) {
    block();
    const Score first = playARound();
    EXPECT_THAT(notices(), testing::ElementsAre(refused));
    player.wait(3s);
    const Score second = playARound();
    EXPECT_THAT(notices(), testing::IsEmpty()) << "told once until a save succeeds";

    // A flush of another store writes what the failed ones left, and tells nothing.
    unblock();
    player.stage().handle([&] {
        Store& language = player.shell().store("language");
        language.set("currentLang", 2);
        language.flush();
    });
    EXPECT_THAT(notices(), testing::IsEmpty());
    player.killAndRestart();
    EXPECT_EQ(player.text("tf_overall"), std::to_string(first + second));
    EXPECT_EQ(player.storedNumber("language", "currentLang"), 2);

    block();
    playARound();
    EXPECT_THAT(notices(), testing::ElementsAre(refused)) << "told again after a save that succeeded";
}

} // namespace
} // namespace quorbix
