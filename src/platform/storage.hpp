// Where the named stores are kept between runs.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quorbix {

/// A whole number, a text, or a list of values; or, read from a damaged store, a value that none of these can hold.
class StoreValue {
public:
    using List = std::vector<StoreValue>;

    StoreValue() = default;
    StoreValue(std::integral auto number) : value{static_cast<std::int64_t>(number)} {}
    StoreValue(std::string text) : value{std::move(text)} {}
    StoreValue(const char* text) : value{std::string{text}} {}
    explicit StoreValue(List list) : value{std::move(list)} {}
    /// Such as a fraction or null, kept as the JSON text that it was read from, so that a save writes it back as it
    /// was. Every reader takes it for a value of the wrong kind.
    static StoreValue unreadable(std::string json) { return StoreValue{Unreadable{std::move(json)}}; }

    /// Each is null when the value is of another kind.
    const std::int64_t* number() const { return std::get_if<std::int64_t>(&value); }
    const std::string* text() const { return std::get_if<std::string>(&value); }
    const List* list() const { return std::get_if<List>(&value); }
    List* list() { return std::get_if<List>(&value); }
    const std::string* unreadableJson() const {
        const auto* kept = std::get_if<Unreadable>(&value);
        return kept != nullptr ? &kept->json : nullptr;
    }

    bool operator==(const StoreValue& other) const { return value == other.value; }

private:
    struct Unreadable {
        std::string json;
        bool operator==(const Unreadable&) const = default;
    };
    explicit StoreValue(Unreadable kept) : value{std::move(kept)} {}

    std::variant<std::int64_t, std::string, List, Unreadable> value;
};

using StoreData = std::map<std::string, StoreValue, std::less<>>;

class Storage {
public:
    virtual ~Storage() = default;

    /// Empty for a store that was never saved or cannot be read.
    virtual StoreData load(const std::string& name) = 0;
    /// True once the data is on the device. Whatever fails, what was saved before stays readable.
    virtual bool save(const std::string& name, const StoreData& data) = 0;
};

} // namespace quorbix
