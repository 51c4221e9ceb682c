// Seeded chance. Ranges and shuffles are our own, so that a seed plays the same with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace quorbix {

class Random {
public:
    explicit Random(std::uint32_t seed);
    Random(Random&&) noexcept;
    Random& operator=(Random&&) noexcept;
    ~Random();

    /// The next output of the MT19937 generator.
    std::uint32_t next();
    /// In [0, 1).
    double unit();
    /// In [low, high).
    double real(double low, double high) { return low + (high - low) * unit(); }
    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From 0 to `count` - 1.
    std::size_t index(std::size_t count);
    bool chance(double probability) { return unit() < probability; }

    /// One of the items, of which there must be some.
    decltype(auto) pick(const auto& items) { return items[index(std::size(items))]; }

    void shuffle(auto& items) {
        using std::swap;
        for (std::size_t left = std::size(items); left > 1; --left) swap(items[left - 1], items[index(left)]);
    }

    auto shuffled(auto items) {
        shuffle(items);
        return items;
    }

private:
    struct Engine;
    std::unique_ptr<Engine> engine;
};

} // namespace quorbix
