/*
 * Keeps named stores in memory and writes the changed ones to the device at the end of an event.
 * Readers check a value's kind, and numbers their range, before they give it out. A change only
 * marks its store; `flush` asks for a write, which OpenStores defers and then makes for stores
 * that are both due and changed. A failed save leaves its store marked for the next write.
 */
#include "shell/store.hpp"

#include <utility>

namespace quorbix {

namespace {

// The limit is 2^53 either way, both ends included: a thousand such numbers still add up within 64
// bits.
bool isSane(std::int64_t number) {
    constexpr std::int64_t largest = std::int64_t{1} << 53;
    return number >= -largest && number <= largest;
}

const std::int64_t* saneNumber(const StoreValue& value) {
    const std::int64_t* number = value.number();
    return number != nullptr && isSane(*number) ? number : nullptr;
}

const std::string* textOf(const StoreValue& value) { return value.text(); }

/// With `isIntact`, nothing unless every item is of that kind.
template <class T>
std::vector<T> itemsOf(const StoreValue::List* list, const T* (*kind)(const StoreValue&), bool isIntact) {
    // A missing list and an empty one read alike. From {3, "a", 5}, `saneNumber` gives {3, 5}, or
    // nothing at all with `isIntact`.
    if (list == nullptr) return {};
    std::vector<T> items;
    for (const StoreValue& item : *list) {
        if (const T* readable = kind(item)) {
            items.push_back(*readable);
        } else if (isIntact) {
            return {};
        }
    }
    return items;
}

} // namespace

Store::Store(StoreData loaded, std::function<void()> askForWrite)
    : values{std::move(loaded)}, requestWrite{std::move(askForWrite)} {}

std::int64_t Store::number(std::string_view key, std::int64_t fallback) const {
    const auto found = values.find(key);
    const std::int64_t* stored = found != values.end() ? found->second.number() : nullptr;
    return stored != nullptr && isSane(*stored) ? *stored : fallback;
}

int Store::numberWithin(std::string_view key, int low, int high, int fallback) const {
    const std::int64_t stored = number(key, fallback);
    // Compared before the cast, as the stored number may not fit an int. The fallback itself is
    // not held to the range.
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

std::vector<std::int64_t> Store::numbers(std::string_view key) const { return itemsOf(list(key), saneNumber, false); }

std::vector<std::string> Store::texts(std::string_view key) const { return itemsOf(list(key), textOf, false); }

std::vector<std::int64_t> Store::intactNumbers(std::string_view key) const {
    return itemsOf(list(key), saneNumber, true);
}

std::vector<std::string> Store::intactTexts(std::string_view key) const { return itemsOf(list(key), textOf, true); }

void Store::set(std::string_view key, StoreValue value) {
    const auto [place, isNew] = values.try_emplace(std::string{key});
    // A new key starts with a default value, which may equal the given one; that is still a
    // change, since the key was not there before.
    if (!isNew && place->second == value) return;
    place->second = std::move(value);
    changed = true;
}

// The erasing stands before the `||`: after it, it would be skipped once the store had changed.
void Store::erase(std::string_view key) { changed = values.erase(std::string{key}) > 0 || changed; }

void Store::defaultGroup(const std::vector<std::pair<std::string, StoreValue>>& group) {
    // The first key stands for the whole group, which must not be empty. If it is missing, values
    // that the other keys have are overwritten too.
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
    // Three calls in one event make one request, since `flushed` stays set until the write clears
    // it.
    if (!std::exchange(flushed, true)) requestWrite();
}

OpenStores::OpenStores(Storage& storage, std::function<void(std::function<void()>)> defer,
                       std::function<void()> whenSavesFail)
    : device{storage}, later{std::move(defer)}, toldOfFailure{std::move(whenSavesFail)} {}

Store& OpenStores::open(const std::string& name) {
    // Tested first, since the arguments of `try_emplace` are evaluated, and so the store loaded,
    // even for a name that is open. The map's references stay valid as more stores are opened.
    if (!opened.contains(name))
        opened.try_emplace(name, device.load(name), [this] { later([this] { writeFlushed(); }); });
    return opened.at(name);
}

void OpenStores::writeFlushed() {
    // If four writes in turn fail, fail, succeed and fail, `toldOfFailure` is called in the first
    // and the fourth.
    bool failed = false;
    for (auto& [name, store] : opened) {
        // `exchange` stands first so that it runs for an unsaved store too; otherwise `flushed`
        // would stay set, and later flushes would ask for nothing.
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
