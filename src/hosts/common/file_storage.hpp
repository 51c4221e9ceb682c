// Keeps each store as a JSON file in one folder.
#pragma once

#include "platform/storage.hpp"

#include <filesystem>

namespace quorbix {

/// NAME.json is the store, NAME.previous what it held one save earlier, and NAME.unreadable-N a file set aside.
/// Wherever a save is cut short, that save is all that is lost.
class FileStorage final : public Storage {
public:
    /// The folder is made by the first save.
    explicit FileStorage(std::filesystem::path dataFolder);

    StoreData load(const std::string& name) override;
    bool save(const std::string& name, const StoreData& data) override;

private:
    std::filesystem::path fileOf(const std::string& name, std::string_view ending) const;

    std::filesystem::path folder;
};

} // namespace quorbix
