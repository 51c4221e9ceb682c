#include "hosts/common/store_json.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace quorbix {
namespace {

using Json = nlohmann::json;

/// Far beyond what any store holds; it keeps a damaged file from exhausting the stack.
constexpr int maxListDepth = 32;

Json jsonOf(const StoreValue& value) {
    if (const auto* number = value.number()) return *number;
    if (const auto* text = value.text()) return *text;
    Json array = Json::array();
    for (const StoreValue& item : *value.list()) array.push_back(jsonOf(item));
    return array;
}

std::optional<StoreValue> valueOf(const Json& json, int depth) {
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return std::nullopt;
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_array() || depth == maxListDepth) return std::nullopt;

    StoreValue::List list;
    for (const Json& element : json) {
        auto item = valueOf(element, depth + 1);
        if (!item) return std::nullopt;
        list.push_back(std::move(*item));
    }
    return StoreValue{std::move(list)};
}

} // namespace

std::string toJson(const StoreData& data) {
    Json object = Json::object();
    for (const auto& [key, value] : data) object[key] = jsonOf(value);
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<StoreData> storeFromJson(std::string_view text) {
    const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;

    StoreData data;
    for (const auto& entry : object.items()) {
        if (auto value = valueOf(entry.value(), 0)) data.emplace(entry.key(), std::move(*value));
    }
    return data;
}

} // namespace quorbix
