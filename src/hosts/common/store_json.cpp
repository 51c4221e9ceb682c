#include "hosts/common/store_json.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace quorbix {
namespace {

using Json = nlohmann::json;

/// Far beyond what any store holds. A deeper list is kept as text, since a value nested without end would exhaust
/// the stack wherever it is copied, compared or freed.
constexpr std::size_t maxListDepth = 32;

std::string jsonOf(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

void append(std::string& json, const StoreValue& value) {
    if (const auto* number = value.number()) {
        json += std::to_string(*number);
    } else if (const auto* text = value.text()) {
        json += jsonOf(*text);
    } else if (const auto* kept = value.unreadableJson()) {
        json += *kept;
    } else {
        json += '[';
        for (const StoreValue& item : *value.list()) {
            if (json.back() != '[') json += ',';
            append(json, item);
        }
        json += ']';
    }
}

/// Builds a store from the parser's events, holding no stack of its own beyond the lists it reads. A value that no
/// store can hold (a fraction, null, true, an object, a number beyond 64 bits, a list too deep) keeps its place as
/// its JSON text.
class Reader final : public nlohmann::json_sax<Json> {
public:
    std::optional<StoreData> takeData() { return std::move(data); }

    bool null() override { return addUnreadable("null"); }
    bool boolean(bool value) override { return addUnreadable(value ? "true" : "false"); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override {
        if (!std::in_range<std::int64_t>(number)) return addUnreadable(std::to_string(number));
        return add(static_cast<std::int64_t>(number));
    }
    /// Also a whole number too large for 64 bits, in the file's own digits.
    bool number_float(double /*number*/, const std::string& digits) override { return addUnreadable(digits); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t& /*bytes*/) override { return false; }

    bool start_object(std::size_t /*size*/) override {
        if (!data) {
            data.emplace();
            return true;
        }
        return open(false);
    }
    bool key(std::string& name) override {
        if (unreadableIsArray.empty()) {
            currentKey = std::move(name);
        } else {
            if (unreadable.back() != '{') unreadable += ',';
            unreadable += jsonOf(name) + ':';
        }
        return true;
    }
    bool end_object() override { return unreadableIsArray.empty() || close(); }

    bool start_array(std::size_t /*size*/) override {
        if (!unreadableIsArray.empty() || lists.size() == maxListDepth) return open(true);
        if (!data) return false;
        lists.emplace_back();
        return true;
    }
    bool end_array() override {
        if (!unreadableIsArray.empty()) return close();
        StoreValue list{std::move(lists.back())};
        lists.pop_back();
        return place(std::move(list));
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    bool isUnreadable() const { return !unreadableIsArray.empty(); }

    bool add(StoreValue value) {
        if (!isUnreadable()) return place(std::move(value));
        std::string json;
        append(json, value);
        return addUnreadable(json);
    }

    bool addUnreadable(std::string_view json) {
        if (!isUnreadable()) return place(StoreValue::unreadable(std::string{json}));
        separate();
        unreadable += json;
        return true;
    }

    /// A list or object inside one that is unreadable, or the first of them.
    bool open(bool isArray) {
        if (!data) return false;
        if (isUnreadable()) separate();
        unreadable += isArray ? '[' : '{';
        unreadableIsArray.push_back(isArray);
        return true;
    }

    bool close() {
        unreadable += unreadableIsArray.back() ? ']' : '}';
        unreadableIsArray.pop_back();
        return isUnreadable() || place(StoreValue::unreadable(std::exchange(unreadable, {})));
    }

    /// Items of a list are parted by commas; a value of an object follows its key.
    void separate() {
        if (unreadable.back() != '[' && unreadable.back() != ':') unreadable += ',';
    }

    bool place(StoreValue value) {
        if (!data) return false;
        if (lists.empty()) {
            data->insert_or_assign(currentKey, std::move(value));
        } else {
            lists.back().push_back(std::move(value));
        }
        return true;
    }

    std::optional<StoreData> data;
    std::string currentKey;
    std::vector<StoreValue::List> lists;
    /// The text of the unreadable value being read, and whether each of its open levels is a list or an object.
    std::string unreadable;
    std::vector<bool> unreadableIsArray;
};

} // namespace

std::string toJson(const StoreData& data) {
    std::string json = "{";
    for (const auto& [key, value] : data) {
        if (json.size() > 1) json += ',';
        json += jsonOf(key) + ':';
        append(json, value);
    }
    return json + '}';
}

std::optional<StoreData> storeFromJson(std::string_view text) {
    Reader reader;
    if (!Json::sax_parse(text, &reader)) return std::nullopt;
    return reader.takeData();
}

} // namespace quorbix
