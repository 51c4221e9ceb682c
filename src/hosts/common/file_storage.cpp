#include "hosts/common/file_storage.hpp"

#include "hosts/common/store_json.hpp"
#include "platform/form.hpp"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorbix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view currentEnding = ".json";
constexpr std::string_view previousEnding = ".previous";
constexpr std::string_view draftEnding = ".new";

bool isPresent(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

void setAside(const fs::path& file) {
    fs::path aside = file;
    int number = 1;
    while (isPresent(aside.replace_extension(fmt::format(".unreadable-{}", number)))) ++number;
    std::error_code ignored;
    fs::rename(file, aside, ignored);
}

/// Some 30 times a store that holds a history of 100,000 rounds. Each item of a list costs some 40 bytes once read, so
/// that the worst file of this size takes under a gigabyte.
constexpr std::size_t largestStore = std::size_t{16} << 20;

/// Nothing unless it is a regular file, or a link to one, of at most `largestStore` bytes. The open waits for no
/// writer, as that of a FIFO would.
std::optional<std::string> contentsOf(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string text;
    bool isWhole = false;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= largestStore) {
        text.reserve(static_cast<std::size_t>(status.st_size));
        std::array<char, std::size_t{1} << 16> buffer{};
        // Up to one byte beyond the bound, for the file may have grown since.
        while (text.size() <= largestStore) {
            const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                isWhole = count == 0;
                break;
            }
            text.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    ::close(descriptor);
    if (!isWhole || text.size() > largestStore) return std::nullopt;
    return text;
}

std::optional<StoreData> readOrSetAside(const fs::path& file) {
    if (!isPresent(file)) return std::nullopt;
    const std::optional<std::string> text = contentsOf(file);
    auto data = text ? storeFromJson(*text) : std::nullopt;
    if (!data) setAside(file);
    return data;
}

/// True only when all of the text has reached the disk.
bool writeAndSync(const fs::path& file, std::string_view text) {
    std::FILE* stream = std::fopen(file.c_str(), "wbe");
    if (!stream) return false;
    const bool synced = std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0 &&
                        ::fsync(::fileno(stream)) == 0;
    return std::fclose(stream) == 0 && synced;
}

/// A rename outlasts a power cut only once its folder is synced.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

FileStorage::FileStorage(fs::path dataFolder) : folder{std::move(dataFolder)} {}

StoreData FileStorage::load(const std::string& name) {
    if (auto data = readOrSetAside(fileOf(name, currentEnding))) return std::move(*data);
    return readOrSetAside(fileOf(name, previousEnding)).value_or(StoreData{});
}

bool FileStorage::save(const std::string& name, const StoreData& data) {
    const fs::path current = fileOf(name, currentEnding);
    const fs::path draft = fileOf(name, draftEnding);
    std::error_code ignored;

    fs::create_directories(folder, ignored);
    if (!writeAndSync(draft, toJson(data) + '\n')) {
        fs::remove(draft, ignored);
        return false;
    }
    // Only a readable file may take the place of the previous copy. Between the two renames, that copy is the store.
    if (readOrSetAside(current)) fs::rename(current, fileOf(name, previousEnding), ignored);
    std::error_code failed;
    fs::rename(draft, current, failed);
    if (failed) {
        fs::remove(draft, ignored);
        return false;
    }
    syncFolder(folder);
    return true;
}

fs::path FileStorage::fileOf(const std::string& name, std::string_view ending) const {
    // Encoded, no name holds a slash and leads out of the folder.
    return folder / percentEncode(name).append(ending);
}

} // namespace quorbix
