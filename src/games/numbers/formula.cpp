/*
 * Draws a formula of two numbers, works out its value and writes it as text.
 */
#include "games/numbers/formula.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace quorbix {

Formula Formula::draw(Random& random, Sign sign, OperandRange first, OperandRange second) {
    const Formula drawn{random.between(first.low, first.high), sign, random.between(second.low, second.high)};
    // A drawn 4 - 7 becomes 7 - 4, worth 3. After such a swap n1 comes from the second range, so
    // callers can't rely on which is which.
    return sign == Sign::Minus ? drawn.largerFirst() : drawn;
}

int Formula::value() const {
    if (sign == Sign::Times) return n1 * n2;
    return sign == Sign::Plus ? n1 + n2 : n1 - n2;
}

Formula Formula::largerFirst() const { return {std::max(n1, n2), sign, std::min(n1, n2)}; }

std::string Formula::text() const { return fmt::format("{} {} {}", n1, symbolOf(sign), n2); }

std::string symbolOf(Formula::Sign sign) {
    if (sign == Formula::Sign::Times) return "×";
    return sign == Formula::Sign::Plus ? "+" : "-";
}

} // namespace quorbix
