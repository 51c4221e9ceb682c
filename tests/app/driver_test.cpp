/*
 * Tests the driver program from outside, by its replies to commands. drive runs it once with a
 * whole script as input and returns what it printed. One test feeds it bad commands; the other
 * plays at random in this process and has the driver repeat the transcript.
 */
#include "hosts/headless/random_player.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorbix {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The real driver's replies, a line each.
std::vector<std::string> drive(const std::string& options, const std::string& commands) {
    // Found from the test's own binary, so the working directory does not matter.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../quorbix-drive";
    // popen gives only the input side here, so the replies go through a file; the process id keeps
    // parallel runs apart.
    const std::string file = fmt::format("{}quorbix-replies-{}", testing::TempDir(), getpid());
    FILE* input = popen(fmt::format("'{}' {} >'{}'", program.string(), options, file).c_str(), "w");
    fmt::print(input, "{}", commands);
    // Waits for the driver to end, so the file is complete before it is read.
    EXPECT_EQ(pclose(input), 0);

    std::vector<std::string> replies;
    std::ifstream output{file};
    for (std::string line; std::getline(output, line);) replies.push_back(line);
    std::filesystem::remove(file);
    return replies;
}

TEST(Driver, RefusesNonsenseAndGoesOn) {
    const auto replies = drive("", "jump\nwait -1\nwait 5x\nopen 100\ntap nothing\ndown 1\nkey \xFF\nfocus\nwait 30\n");
    ASSERT_EQ(replies.size(), 9U);
    EXPECT_THAT(std::vector(replies.begin(), replies.end() - 1), testing::Each(StartsWith(R"({"ok":false,"error":)")));
    // 30 ms shows that the refused waits did not move the clock.
    EXPECT_EQ(replies.back(), R"({"ok":true,"state":"intro","ms":30})");
}

TEST(Driver, ReplaysATranscriptToTheSameScreen) {
    // Declared before app, which is given a pointer to it, so it outlives app.
    std::ostringstream transcript;
    HeadlessApp app{testLibrary(), {.seed = 9, .transcript = &transcript}};
    RandomPlayer player{app, 1};
    app.openGame(Game::EasterQuiz);
    for (int move = 0; move < 60; ++move) player.doAnything();
    app.restart(HeadlessApp::Ending::Quit);
    player.playCalmly(Game::WordMaster, [] {});

    const std::string tree = drive("--seed 9", transcript.str() + "tree\n").back();
    EXPECT_THAT(tree, HasSubstr(fmt::format(R"("state":"g5","ms":{},)", app.now().count())));
    std::size_t place = 0;
    for (const NodeView& node : shownNodes(app.stage())) {
        if (!node.ownsText) continue;
        // Searching on from the last find checks the order of the texts too.
        place = tree.find(fmt::format(R"("text":"{}")", node.text), place);
        ASSERT_NE(place, std::string::npos) << node;
    }
}

} // namespace
} // namespace quorbix
