// A named set of values that outlasts the app. Whatever is missing, or of the wrong kind, reads as the fallback.
#pragma once

#include "platform/storage.hpp"

#include <functional>
#include <string_view>

namespace quorbix {

class Store {
public:
    Store(StoreData loaded, std::function<void()> askForWrite);

    bool has(std::string_view key) const { return values.contains(key); }
    /// A number so large that sums of it could overflow counts as missing.
    std::int64_t number(std::string_view key, std::int64_t fallback = 0) const;
    int numberWithin(std::string_view key, int low, int high, int fallback) const;
    std::string text(std::string_view key, std::string fallback = {}) const;
    /// Null if it is no list.
    const StoreValue::List* list(std::string_view key) const;
    /// The items of the list that are of the right kind, in their order; the others are left out, as is a number that
    /// `number` would not give.
    std::vector<std::int64_t> numbers(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;
    /// Empty unless every item is of the right kind: for a list whose items mean what they mean by their place, which
    /// leaving one out would shift.
    std::vector<std::int64_t> intactNumbers(std::string_view key) const;
    std::vector<std::string> intactTexts(std::string_view key) const;

    void set(std::string_view key, StoreValue value);
    void erase(std::string_view key);
    /// If the first key is missing, writes all of them and flushes.
    void defaultGroup(const std::vector<std::pair<std::string, StoreValue>>& group);
    /// True, and remembered, the first time that it is asked of a key: for hints that are shown once.
    bool firstTime(std::string_view key);

    /// The store is written when the present event has been handled, however often this is called in it.
    void flush();

    const StoreData& data() const { return values; }

private:
    friend class OpenStores;

    StoreData values;
    std::function<void()> requestWrite;
    bool changed = false;
    bool flushed = false;
    /// Its last save failed, so every write tries it again.
    bool unsaved = false;
};

/// A stored list of numbers, of texts, or of values.
StoreValue listOf(const auto& items) { return StoreValue{StoreValue::List(std::begin(items), std::end(items))}; }

/// The stores that are open, each loaded when it is first asked for.
class OpenStores {
public:
    /// `defer` runs an action at the end of the present event. `whenSavesFail` is told of a write that fails, unless
    /// the one before it failed too: what it could not save is kept, and tried again by every write until it succeeds.
    OpenStores(Storage& storage, std::function<void(std::function<void()>)> defer, std::function<void()> whenSavesFail);

    Store& open(const std::string& name);
    /// Writes every change now, flushed or not.
    void writeAll();

private:
    void writeFlushed();

    Storage& device;
    std::function<void(std::function<void()>)> later;
    std::function<void()> toldOfFailure;
    std::map<std::string, Store> opened;
    bool isFailing = false;
};

} // namespace quorbix
