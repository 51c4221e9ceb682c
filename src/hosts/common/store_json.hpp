// A store as JSON text: one object of whole numbers, texts and lists.
#pragma once

#include "platform/storage.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quorbix {

/// On one line.
std::string toJson(const StoreData& data);

/// Nothing unless the text is one whole object. A value that no store can hold, whether under a key or as an item of a
/// list, keeps its place as an unreadable value, which `toJson` writes back as it was.
std::optional<StoreData> storeFromJson(std::string_view text);

} // namespace quorbix
