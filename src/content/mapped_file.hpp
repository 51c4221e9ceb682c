// Read-only access to a file without copying it into memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace quorbix {

/// A whole file, mapped for as long as this object lives. Its first byte is aligned for any type.
class MappedFile {
public:
    /// Throws std::runtime_error if the file is absent, empty or unreadable.
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> bytes() const { return mapping; }

private:
    std::span<std::byte> mapping;
};

} // namespace quorbix
