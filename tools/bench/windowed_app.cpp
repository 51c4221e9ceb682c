/*
 * Starts a private Xvfb display and then a program on it, and learns from the screen file and
 * /proc when the program first painted and what it uses. The display comes first, because the
 * program finds its number in the environment it inherits. Each is a ChildProcess, which ends its
 * program when destroyed; the app goes before its display, as members are destroyed in reverse
 * order.
 */
#include "bench/windowed_app.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <thread>

namespace quorbix {
namespace {

using Clock = std::chrono::steady_clock;

/// Just large enough for a window at scale 1.
constexpr int screenWidth = 480;
constexpr int screenHeight = 860;

void await(const std::function<bool()>& condition, const std::string& what) {
    const auto deadline = Clock::now() + 20s;
    while (!condition()) {
        if (Clock::now() > deadline) throw std::runtime_error{"waited in vain for " + what};
        std::this_thread::sleep_for(500us);
    }
}

/// The display keeps its pixels, black at first, at the end of a file.
bool isCentrePainted(const std::filesystem::path& screenFile) {
    // The centre pixel, at row 430 and column 240, lies 430 * 480 - 240 = 206160 pixels of four
    // bytes before the end. A missing or short file leaves the colour black, which counts as not
    // painted yet.
    constexpr std::streamoff pixelsFromEnd = screenHeight / 2 * screenWidth - screenWidth / 2;
    std::array<char, 3> colour{};
    std::ifstream{screenFile, std::ios::binary}
        .seekg(-4 * pixelsFromEnd, std::ios::end)
        .read(colour.data(), colour.size());
    return colour != std::array<char, 3>{};
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    // After a throw the destructor does not run, so it never calls kill with the id 0, which would
    // signal the whole process group.
    if (posix_spawnp(&id, words.front(), nullptr, nullptr, words.data(), environ) != 0) {
        throw std::runtime_error{"cannot start " + command.front()};
    }
}

ChildProcess::~ChildProcess() {
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
}

WindowedApp::WindowedApp(const std::filesystem::path& program, const std::filesystem::path& scratchFolder) {
    // An old display number or screen file would end the waits below too early.
    std::filesystem::remove_all(scratchFolder);
    std::filesystem::create_directories(scratchFolder);

    const std::string size = std::to_string(screenWidth) + 'x' + std::to_string(screenHeight) + "x24";
    // In the script, $0 is the scratch folder and $1 the size, 480x860x24. Because of exec,
    // SIGTERM reaches Xvfb itself and not a shell around it.
    display.emplace(std::vector<std::string>{
        "sh", "-c",
        R"(exec Xvfb -displayfd 1 -br -nocursor -noreset -screen 0 "$1" -fbdir "$0" >"$0/display" 2>/dev/null)",
        scratchFolder, size});
    std::string number;
    await([&] { return bool{std::ifstream{scratchFolder / "display"} >> number}; }, "Xvfb");
    setenv("DISPLAY", (':' + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    const auto start = Clock::now();
    app.emplace(std::vector<std::string>{program, "--data", scratchFolder / "data"});
    await([&] { return isCentrePainted(scratchFolder / "Xvfb_screen0"); }, "the first frame");
    startTime = Clock::now() - start;
}

WindowedApp::Duration WindowedApp::processorTime() const {
    std::chrono::nanoseconds total{};
    for (const auto& thread : std::filesystem::directory_iterator{app->procFolder() / "task"}) {
        std::int64_t nanoseconds = 0;
        std::ifstream{thread.path() / "schedstat"} >> nanoseconds;
        total += std::chrono::nanoseconds{nanoseconds};
    }
    return total;
}

double residentMebibytes(const std::filesystem::path& procFolder) {
    double allPages = 0;
    double residentPages = 0;
    // Both numbers count pages: 25600 resident pages of 4096 bytes make 100 MiB.
    std::ifstream{procFolder / "statm"} >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace quorbix
