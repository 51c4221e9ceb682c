// Keeps what was costly to make, and forgets what has gone unused the longest.
#pragma once

#include <cstddef>
#include <list>
#include <map>

namespace quorbix {

/// A `Value` tells its size through `bytes()`.
template <typename Key, typename Value> class BoundedCache {
public:
    explicit BoundedCache(std::size_t limitBytes) : limit{limitBytes} {}

    /// The result is good until the next call.
    const Value& get(const Key& key, const auto& make) {
        if (const auto known = index.find(key); known != index.end()) {
            entries.splice(entries.begin(), entries, known->second);
            return entries.front().value;
        }
        entries.push_front({key, make()});
        index.emplace(key, entries.begin());
        used += cost(entries.front());
        while (used > limit && entries.size() > 1) {
            used -= cost(entries.back());
            index.erase(entries.back().key);
            entries.pop_back();
        }
        return entries.front().value;
    }

private:
    struct Entry {
        Key key;
        Value value;
    };

    static constexpr std::size_t bookkeepingBytes = 256;
    static std::size_t cost(const Entry& entry) { return entry.value.bytes() + bookkeepingBytes; }

    std::size_t limit;
    std::size_t used = 0;
    std::list<Entry> entries; ///< the last used first
    std::map<Key, typename std::list<Entry>::iterator> index;
};

} // namespace quorbix
