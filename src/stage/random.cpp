/*
 * Scales raw 32-bit outputs by plain arithmetic, with no library distribution in between.
 */
#include "stage/random.hpp"

#include <random>

namespace quorbix {

struct Random::Engine : std::mt19937 {
    using std::mt19937::mt19937;
};

Random::Random(std::uint32_t seed) : engine{std::make_unique<Engine>(seed)} {}
Random::Random(Random&&) noexcept = default;
Random& Random::operator=(Random&&) noexcept = default;
Random::~Random() = default;

std::uint32_t Random::next() { return static_cast<std::uint32_t>((*engine)()); }

double Random::unit() { return next() / 0x1p32; }

// A range of one value, or a reversed one, gives `low` and uses up no output, so later draws don't
// shift.
int Random::between(int low, int high) {
    return high <= low ? low : low + static_cast<int>(index(static_cast<std::size_t>(high - low) + 1));
}

// Takes the high half of a 64-bit product: for a count of 6, the output 0x80000000 gives 3.
std::size_t Random::index(std::size_t count) {
    return static_cast<std::size_t>((std::uint64_t{next()} * count) >> 32U);
}

} // namespace quorbix
