// Stores that last only as long as this object.
#pragma once

#include "platform/storage.hpp"

namespace quorbix {

class MemoryStorage final : public Storage {
public:
    StoreData load(const std::string& name) override {
        const auto found = stores.find(name);
        return found == stores.end() ? StoreData{} : found->second;
    }

    bool save(const std::string& name, const StoreData& data) override {
        stores[name] = data;
        return true;
    }

private:
    std::map<std::string, StoreData> stores;
};

} // namespace quorbix
