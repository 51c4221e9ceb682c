#include "shell/store.hpp"

#include <algorithm>
#include <utility>

namespace quorbix {

namespace {

bool isSane(std::int64_t number) {
    constexpr std::int64_t largest = std::int64_t{1} << 53;
    return number >= -largest && number <= largest;
}

template <class T>
std::optional<std::vector<T>> itemsOf(const StoreValue& value, const T* (StoreValue::*kind)() const) {
    if (value.list() == nullptr) return std::nullopt;
    std::vector<T> items;
    for (const StoreValue& item : *value.list()) {
        if ((item.*kind)() == nullptr) return std::nullopt;
        items.push_back(*(item.*kind)());
    }
    return items;
}

} // namespace

std::optional<std::vector<std::int64_t>> asNumbers(const StoreValue& value) {
    auto numbers = itemsOf(value, &StoreValue::number);
    if (numbers && !std::ranges::all_of(*numbers, isSane)) return std::nullopt;
    return numbers;
}

std::optional<std::vector<std::string>> asTexts(const StoreValue& value) { return itemsOf(value, &StoreValue::text); }

Store::Store(StoreData loaded, std::function<void()> askForWrite)
    : values{std::move(loaded)}, requestWrite{std::move(askForWrite)} {}

std::int64_t Store::number(std::string_view key, std::int64_t fallback) const {
    const auto found = values.find(key);
    const std::int64_t* stored = found != values.end() ? found->second.number() : nullptr;
    return stored != nullptr && isSane(*stored) ? *stored : fallback;
}

int Store::numberWithin(std::string_view key, int low, int high, int fallback) const {
    const std::int64_t stored = number(key, fallback);
    return stored >= low && stored <= high ? static_cast<int>(stored) : fallback;
}

std::string Store::text(std::string_view key, std::string fallback) const {
    const auto found = values.find(key);
    if (found != values.end() && found->second.text() != nullptr) return *found->second.text();
    return fallback;
}

const StoreValue::List* Store::list(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second.list() : nullptr;
}

std::vector<std::int64_t> Store::numbers(std::string_view key) const {
    if (!has(key)) return {};
    return asNumbers(values.find(key)->second).value_or(std::vector<std::int64_t>{});
}

std::vector<std::string> Store::texts(std::string_view key) const {
    if (!has(key)) return {};
    return asTexts(values.find(key)->second).value_or(std::vector<std::string>{});
}

void Store::set(std::string_view key, StoreValue value) {
    const auto [place, isNew] = values.try_emplace(std::string{key});
    if (!isNew && place->second == value) return;
    place->second = std::move(value);
    changed = true;
}

void Store::erase(std::string_view key) { changed = values.erase(std::string{key}) > 0 || changed; }

void Store::defaultGroup(const std::vector<std::pair<std::string, StoreValue>>& group) {
    if (has(group.front().first)) return;
    for (const auto& [key, value] : group) set(key, value);
    flush();
}

bool Store::firstTime(std::string_view key) {
    if (number(key) == 1) return false;
    set(key, 1);
    flush();
    return true;
}

void Store::flush() {
    if (!std::exchange(flushed, true)) requestWrite();
}

OpenStores::OpenStores(Storage& storage, std::function<void(std::function<void()>)> defer,
                       std::function<void()> whenSavesFail)
    : device{storage}, later{std::move(defer)}, toldOfFailure{std::move(whenSavesFail)} {}

Store& OpenStores::open(const std::string& name) {
    if (!opened.contains(name))
        opened.try_emplace(name, device.load(name), [this] { later([this] { writeFlushed(); }); });
    return opened.at(name);
}

void OpenStores::writeFlushed() {
    bool failed = false;
    for (auto& [name, store] : opened) {
        const bool isDue = std::exchange(store.flushed, false) || store.unsaved;
        if (!isDue || !store.changed) continue;
        store.unsaved = store.changed = !device.save(name, store.values);
        failed = failed || store.unsaved;
    }
    // A store whose save failed is tried in every write, so a write with no failure leaves nothing unsaved.
    if (failed && !isFailing) toldOfFailure();
    isFailing = failed;
}

void OpenStores::writeAll() {
    for (auto& [name, store] : opened) store.flushed = true;
    writeFlushed();
}

} // namespace quorbix
