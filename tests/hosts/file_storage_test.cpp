/*
 * Checks that stores survive restarts, damaged files, failed writes and a killed process, using
 * real files in a folder per test process. Saving twice leaves the newer version in main.json and
 * the older in main.previous; tests then harm these files behind the storage's back and look at
 * what load returns and which files remain. Whatever could hang, fill memory or lose rights runs
 * in a child process, which reports through its exit code. The last test checks the JSON
 * conversion without files.
 */
#include "hosts/common/file_storage.hpp"
#include "hosts/common/store_json.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quorbix {
namespace {

namespace fs = std::filesystem;
using List = StoreValue::List;
using testing::UnorderedElementsAre;

/// A field of /proc/self/status, in KiB.
std::int64_t statusKiB(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        // The colon check rejects longer field names that merely begin with the one asked for.
        // stoll skips the blanks before the number and stops at the unit behind it.
        if (line.starts_with(field) && line[field.size()] == ':') return std::stoll(line.substr(field.size() + 1));
    }
    // Reached when no line has this field.
    return 0;
}

// The filler makes a save long enough to be interrupted, and far larger than the 1000-byte limit
// used to make writing fail.
StoreData version(std::int64_t number) { return {{"version", number}, {"filler", std::string(20'000, 'x')}}; }

class StoreFiles : public testing::Test {
protected:
    // Child processes must leave through _exit, which skips this destructor; otherwise they would
    // delete the folder the parent is still using.
    ~StoreFiles() override { fs::remove_all(root); }

    void saveTwoVersions() {
        // This version becomes main.previous once the second one is saved.
        storage.save("main", version(1));
        storage.save("main", version(2));
    }

    // Writes directly, without the storage's own steps, and replaces the whole content.
    void overwrite(const std::string& file, const std::string& text) const { std::ofstream{folder / file} << text; }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator{folder}) names.push_back(entry.path().filename());
        return names;
    }

    const fs::path root = fs::temp_directory_path() / ("quorbix-stores-" + std::to_string(::getpid()));
    // One level below root, so that a name escaping with ../ would still land in what the
    // destructor removes.
    const fs::path folder = root / "data";
    FileStorage storage{folder};
};

TEST_F(StoreFiles, EveryKindOfValueOutlastsARestart) {
    const StoreData data{{"total", INT64_MAX},
                         {"low", INT64_MIN},
                         {"nick", "\"Žofie\"\n"},
                         {"round", StoreValue{List{1, "A", StoreValue{List{}}}}}};
    EXPECT_EQ(storage.load("main"), StoreData{});
    EXPECT_TRUE(storage.save("main", data));
    // A second storage shares no memory with the first, so the data must come from the file.
    EXPECT_EQ(FileStorage{folder}.load("main"), data);
}

TEST_F(StoreFiles, NamesStayInsideTheFolder) {
    storage.save("../out", version(1));
    // Encoding the slash alone is enough: the dots then belong to an ordinary file name.
    EXPECT_THAT(files(), UnorderedElementsAre("..%2Fout.json"));
    EXPECT_EQ(storage.load("../out"), version(1));
}

TEST_F(StoreFiles, ADamagedFileIsSetAsideAndThePreviousCopyUsed) {
    // Covers an empty file, a cut one, bytes that are not text, valid JSON that is not an object,
    // text after the object, and nesting deep enough to exhaust the stack of a parser that
    // recurses.
    const std::string damages[] = {"",     R"({"version":2,"fil)", "\xFF\xFE garbage",       "[1]",
                                   "null", R"({"version":2}{)",    std::string(100'000, '[')};
    saveTwoVersions();
    int number = 0;
    for (const std::string& damage : damages) {
        overwrite("main.json", damage);
        EXPECT_EQ(storage.load("main"), version(1));
        // Numbers go up with each damaged file, so earlier ones are not overwritten. The size
        // shows that the content was kept as found.
        EXPECT_EQ(fs::file_size(folder / ("main.unreadable-" + std::to_string(++number))), damage.size());
    }
    // With no usable copy left, the store starts empty instead of failing.
    overwrite("main.previous", "garbage");
    EXPECT_EQ(storage.load("main"), StoreData{});
}

TEST_F(StoreFiles, ASaveNeverKeepsADamagedFileAsThePreviousCopy) {
    saveTwoVersions();
    overwrite("main.json", "garbage");
    // Here save meets the damaged file before any load does. Moving it to main.previous as usual
    // would destroy version 1, the last good copy.
    storage.save("main", version(3));
    EXPECT_THAT(files(), UnorderedElementsAre("main.json", "main.previous", "main.unreadable-1"));

    fs::remove(folder / "main.json");
    EXPECT_EQ(storage.load("main"), version(1));
}

TEST_F(StoreFiles, AKillInMidSaveLosesAtMostThatSave) {
    for (int attempt = 0; attempt < 25; ++attempt) {
        // Gives attempts killed before the first finished save a known result: finished is 0 and
        // version 0 is found.
        storage.save("main", version(0));
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // One byte tells of each finished save.
            for (int number = 1;; ++number) {
                storage.save("main", version(number));
                if (::write(ends[1], "!", 1) != 1) ::_exit(1);
            }
        }
        ::close(ends[1]);
        // Delays run from 0 to 8880 microseconds, so the kill hits different moments of a save.
        // The write end is closed above because the reading loop below ends only when no process
        // holds it open.
        std::this_thread::sleep_for(std::chrono::microseconds{370 * attempt});
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        int finished = 0;
        // Bytes already written stay in the pipe after the child's death.
        for (char byte = 0; ::read(ends[0], &byte, 1) == 1;) ++finished;
        ::close(ends[0]);
        const StoreData found = storage.load("main");
        // The child may die after a save is complete but before its byte is sent, so one version
        // more than counted is right too.
        EXPECT_TRUE(found == version(finished) || found == version(finished + 1)) << "attempt " << attempt;
    }
}

TEST_F(StoreFiles, ASaveThatCannotBeWrittenChangesNothing) {
    const auto fillDisk = [] {
        // Without this the signal would end the process; ignored, the write past the limit returns
        // an error that save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const auto makeReadOnly = [this] {
        // The mode changes on disk and so outlives the child; the parent has to undo it.
        fs::permissions(folder, fs::perms{0555});
        constexpr uid_t nobody = 65534;
        return ::getuid() != 0 || ::setuid(nobody) == 0; // root may write anywhere
    };
    // Ends the process with 2 if the obstacle could not be set up, 1 if the storage misbehaved,
    // and 0 if save reported failure and version 2 is still readable.
    const auto saveInChild = [this](const auto& hinder) {
        if (!hinder()) ::_exit(2);
        ::_exit(!storage.save("main", version(3)) && storage.load("main") == version(2) ? 0 : 1);
    };

    saveTwoVersions();
    EXPECT_EXIT(saveInChild(fillDisk), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(saveInChild(makeReadOnly), testing::ExitedWithCode(0), "");
    // Without write permission the destructor could not empty the folder.
    fs::permissions(folder, fs::perms::owner_all);
    // A failed save leaves no half-written extra file behind.
    EXPECT_THAT(files(), UnorderedElementsAre("main.json", "main.previous"));
}

TEST_F(StoreFiles, OnlyARegularFileOfABoundedSizeIsReadAndAnythingElseIsSetAside) {
    // Opening a FIFO for reading can wait forever for a writer, /dev/zero has no end, and the last
    // file exceeds 16 MiB by the eight characters around its filler.
    const std::pair<const char*, std::function<void(const fs::path&)>> places[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a store beyond 16 MiB",
         [](const fs::path& file) { std::ofstream{file} << R"({"a":")" << std::string(16 << 20, 'x') << R"("})"; }},
    };
    // Where the reading does not stop, the child fails rather than hang or fill the memory.
    const auto loadInChild = [this] {
        constexpr std::int64_t mostGrowthKiB = 32 << 10;
        ::alarm(10);
        // Allows 1 GiB of address space beyond what is in use: 1 << 20 is in KiB, and the shift by
        // 10 turns the sum into bytes.
        const auto bytes = static_cast<rlim_t>(statusKiB("VmSize") + (1 << 20)) << 10;
        const rlimit room{bytes, bytes};
        ::setrlimit(RLIMIT_AS, &room);
        // VmHWM is the peak of resident memory, so even memory freed again before the end counts
        // towards the 32 MiB allowed.
        const std::int64_t peakBefore = statusKiB("VmHWM");
        const bool isPrevious = storage.load("main") == version(1);
        ::_exit(isPrevious && statusKiB("VmHWM") - peakBefore < mostGrowthKiB ? 0 : 1);
    };

    saveTwoVersions();
    int number = 0;
    for (const auto& [name, make] : places) {
        fs::remove(folder / "main.json");
        make(folder / "main.json");
        // symlink_status looks at the link itself, not at the device it points to.
        const fs::file_type type = fs::symlink_status(folder / "main.json").type();
        EXPECT_EXIT(loadInChild(), testing::ExitedWithCode(0), "") << name;
        // The child's renaming is visible here because it happened on disk. An equal type means
        // the object itself was moved, not a copy of its content.
        EXPECT_EQ(fs::symlink_status(folder / fmt::format("main.unreadable-{}", ++number)).type(), type) << name;
    }

    // A million entries of five bytes each, comma included, make about 5 MB: large, but within the
    // limit.
    const StoreData large{{"progress5", StoreValue{List(1'000'000, 4999)}}};
    storage.save("large", large);
    EXPECT_EQ(storage.load("large"), large);
}

TEST(StoreJson, AValueThatNoStoreCanHoldKeepsItsPlaceAndIsWrittenBackAsItWas) {
    // A million levels would overflow the stack if reading, writing or destroying the value
    // recursed once per level.
    const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
    for (const std::string& damage :
         {std::string{"1.5"}, std::string{"-0.0"}, std::string{"1e30"}, std::string{"null"}, std::string{"true"},
          std::string{"false"}, std::string{"{}"}, std::string{R"({"a":[1,{"b":null}],"c":"x"})"},
          std::string{"9223372036854775808"}, std::string{"-9223372036854775809"},
          std::string{"123456789012345678901234567890"}, deep}) {
        // Places the value both as a field and between two list entries, to show that its
        // neighbours keep their values and positions.
        const std::string json = fmt::format(R"({{"a":{0},"kept":7,"list":[0,{0},5]}})", damage);
        const auto data = storeFromJson(json);
        ASSERT_TRUE(data) << damage.substr(0, 40);
        // Text equality is stricter than equal value: -0.0 and 1e30 must keep their spelling, and
        // integers just outside 64 bits must not be rounded.
        EXPECT_TRUE(toJson(*data) == json) << damage.substr(0, 40);
        EXPECT_TRUE(data->at("a").number() == nullptr && data->at("a").text() == nullptr);
        EXPECT_EQ(data->at("kept"), 7);
        const StoreValue::List* list = data->at("list").list();
        ASSERT_TRUE(list != nullptr && list->size() == 3) << damage.substr(0, 40);
        EXPECT_EQ(list->front(), 0);
        EXPECT_EQ(list->back(), 5);
    }
    // A byte that is not valid UTF-8 is written as the replacement character, so the output
    // remains valid JSON.
    EXPECT_EQ(toJson({{"nick", "A\xFF"}}), "{\"nick\":\"A\uFFFD\"}");
}

} // namespace
} // namespace quorbix
