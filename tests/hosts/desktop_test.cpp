/*
 * Tests what the desktop program takes from outside: its settings file, command line, data folder,
 * links and the passing of real time. Faults are expected as runtime errors whose message names
 * the culprit, and the matchers at the top check for that. The settings tests share a fixture that
 * writes a text to a temporary file and loads it again; the folder test builds its own tree and
 * removes it at the end.
 */
#include "hosts/common/assets.hpp"
#include "hosts/common/settings_file.hpp"
#include "hosts/desktop/desktop_system.hpp"
#include "hosts/desktop/options.hpp"
#include "hosts/desktop/pacer.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

namespace quorbix {
namespace {

auto failsWith(const std::string& text) { return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text)); }

// Also demands that the message has no line feed, even where the refused input contains one.
auto failsInOneLineWith(const std::string& text) {
    using testing::HasSubstr;
    return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr(text), testing::Not(HasSubstr("\n"))));
}

Options parse(const std::vector<std::string_view>& arguments) { return parseOptions(arguments); }

// Gives each test a settings file of its own process, by the process id in its name, and removes
// it afterwards. The file does not exist until load is called.
struct SettingsFile : testing::Test {
    ~SettingsFile() override { remove(file); }

    Settings load(std::string_view text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // it is loaded.
        std::ofstream{file} << text;
        return loadSettings(file);
    }

    std::filesystem::path file = testing::TempDir() + "quorbix-settings-" + std::to_string(getpid());
};

TEST_F(SettingsFile, BaseAddressesLoseTheirSlashAndOneServerReplacesThemAll) {
    EXPECT_NO_THROW(loadSettings(findAssets() / "settings.json"));
    Settings settings = load(R"({"server": "https://a.test/games/", "privacyPage": "https://a.test/privacy/"})");
    EXPECT_EQ(settings.server, "https://a.test/games");
    EXPECT_EQ(settings.dailyServer, "");

    // One address replaces all three servers and loses its slash as well, while the privacy page
    // keeps both its own address and its slash.
    useServer(settings, "http://localhost:81/");
    EXPECT_THAT((std::array{settings.server, settings.dailyServer, settings.promotionServer}),
                testing::Each("http://localhost:81"));
    EXPECT_EQ(settings.privacyPage, "https://a.test/privacy/");
    EXPECT_THAT([&] { useServer(settings, "localhost"); }, failsWith("localhost"));
}

TEST_F(SettingsFile, FaultsAreNamed) {
    // Nothing has been written yet, so this tests a file that does not exist; it has to come
    // before the first load.
    EXPECT_THAT([&] { loadSettings(file); }, failsWith(file.string()));
    EXPECT_THAT([&] { load(R"({"server": )"); }, failsWith("JSON"));
    EXPECT_THAT([&] { load(R"({"sever": ""})"); }, failsWith("\"sever\""));
    EXPECT_THAT([&] { load(R"({"storeId": 7})"); }, failsWith("\"storeId\""));
    EXPECT_THAT([&] { load(R"({"server": "file:///etc"})"); }, failsWith("\"server\""));
}

TEST_F(SettingsFile, AnAddressWithASpaceOrAControlCharacterIsRefusedInOneLine) {
    EXPECT_NO_THROW(load(R"({"server": "https://a.test/a%20b", "privacyPage": "https://a.test/?a=b#c"})"));
    // A letter outside ASCII is accepted, unlike the blanks and control characters outside ASCII
    // that are refused below.
    EXPECT_NO_THROW(load(R"({"storePage": "https://a.test/caf\u00e9"})"));
    // The entry with a null character states its length, 15 visible characters and the null,
    // because a plain literal would end before it.
    const std::string urls[] = {"https://a.test/a b",   " https://a.test",         "https://a.test/\t",
                                "https://a.test\n",     "https://a.test/\r\nX: y", {"https://a.test/\0", 16},
                                "https://a.test/\x7F",  "https://a.test/a\u00A0b", "https://a.test/\u0085",
                                "https://a.test/\u2028"};
    for (const std::string& url : urls) {
        for (const std::string key : {"server", "dailyServer", "storePage", "privacyPage"}) {
            // The message must name the key in quotes, so that the faulty entry can be found in
            // the file.
            EXPECT_THAT([&] { load(nlohmann::json{{key, url}}.dump()); }, failsWith('"' + key + '"')) << url;
        }
        Settings settings;
        EXPECT_THAT([&] { useServer(settings, url); }, failsInOneLineWith("is no http or https address")) << url;
    }
}

TEST(Options, ADataFolderIsMadeOrRefusedInOneLine) {
    namespace fs = std::filesystem;
    const fs::path root = testing::TempDir() + "quorbix-data-" + std::to_string(getpid());
    fs::create_directories(root / "read-only");
    // Mode 0555 takes away the right to write; an existing folder like this must still be
    // accepted.
    fs::permissions(root / "read-only", fs::perms{0555});
    const std::ofstream file{root / "file"};

    // A file cannot serve as the folder or as a parent of it, and the line feed in the last name
    // must not reach the message.
    for (const fs::path& folder : {root / "file", root / "file" / "sub", root / "file" / "a\nb"}) {
        EXPECT_THAT([&] { makeDataFolder(folder); }, failsInOneLineWith("--data")) << folder;
    }
    // The second path lacks two levels, and both have to be made.
    for (const fs::path& folder : {root / "read-only", root / "new" / "deeper"}) {
        EXPECT_NO_THROW(makeDataFolder(folder)) << folder;
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
    fs::remove_all(root);
}

TEST(Options, TakeValuesAndRefuseWhatIsUnknownOrUnfinished) {
    const Options options = parse({"--data", "saves", "--server", "http://a.test"});
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.server, "http://a.test");
    EXPECT_THAT([] { parse({"--fast"}); }, failsWith("--fast"));
    EXPECT_THAT([] { parse({"--server"}); }, failsWith("--server needs"));
    // An option that follows is not taken as the missing value.
    EXPECT_THAT([] { parse({"--data", "--help"}); }, failsWith("--data needs"));
}

TEST(Pacer, PlannedSleepCountsInFullAndAStallDoesNot) {
    WallClock::time_point now;
    Pacer pacer{now};
    EXPECT_EQ(pacer.take(now += 1000ms, 1000ms), 1000ms);
    // Beyond the planned sleep at most 250 ms count: 25 + 250 = 275, and the rest of the minute is
    // dropped.
    EXPECT_EQ(pacer.take(now += 60s, 25ms), 275ms);
    // Nothing of the stall is owed later, and parts of a millisecond add up.
    EXPECT_EQ(pacer.take(now += 1500us, 25ms), 1ms);
    // The first 1.5 ms gave 1 and left 0.5 over; with another 1.5 that makes 2.
    EXPECT_EQ(pacer.take(now += 1500us, 25ms), 2ms);
}

TEST(DesktopSystem, OpensNothingButWebPages) {
    for (const char* link : {"", "market://details?id=a", "file:///bin/sh", "--help"}) {
        EXPECT_FALSE(DesktopSystem{}.openLink(link)) << link;
    }
}

} // namespace
} // namespace quorbix
