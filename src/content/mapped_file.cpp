/*
 * Maps a file into memory on construction and unmaps it on destruction. If the constructor throws,
 * the destructor does not run, so it only meets a mapping that succeeded.
 */
#include "content/mapped_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace quorbix {

MappedFile::MappedFile(const std::filesystem::path& file) {
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(file));
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error{"cannot open " + file.string()};

    // An empty file fails here, since mmap refuses a length of zero.
    void* const start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor); // The mapping outlives the descriptor.
    if (start == MAP_FAILED) throw std::runtime_error{"cannot map " + file.string()};
    mapping = {static_cast<std::byte*>(start), size};
}

MappedFile::~MappedFile() { ::munmap(mapping.data(), mapping.size()); }

} // namespace quorbix
