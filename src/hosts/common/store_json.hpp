// A store as JSON text: one object of whole numbers, texts and lists.
#pragma once

#include "platform/storage.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quorbix {

/// On one line.
std::string toJson(const StoreData& data);

/// Nothing unless the text is one whole object. A key whose value no store can hold is left out.
std::optional<StoreData> storeFromJson(std::string_view text);

} // namespace quorbix
