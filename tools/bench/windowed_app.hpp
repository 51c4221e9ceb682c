// The real program in a real window, on a display of its own, measured from outside.
#pragma once

#include "platform/time.hpp"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorbix {

/// A program that runs for as long as this object lives.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    std::filesystem::path procFolder() const { return "/proc/" + std::to_string(id); }

private:
    pid_t id = 0;
};

class WindowedApp {
public:
    using Duration = std::chrono::duration<double, std::milli>;

    /// Starts the program with no stores, and returns once its first frame is on the display.
    WindowedApp(const std::filesystem::path& program, const std::filesystem::path& scratchFolder);

    Duration timeToFirstFrame() const { return startTime; }
    /// Of all its threads, so far.
    Duration processorTime() const;

    const ChildProcess& process() const { return *app; }

private:
    std::optional<ChildProcess> display;
    std::optional<ChildProcess> app;
    Duration startTime{};
};

double residentMebibytes(const std::filesystem::path& procFolder);

} // namespace quorbix
