// A sum, a difference or a product of two numbers, and how the number games deal one.
#pragma once

#include "stage/random.hpp"

#include <string>

namespace quorbix {

/// Both ends are included.
struct OperandRange {
    int low = 1;
    int high = 1;
};

struct Formula {
    enum class Sign { Plus, Minus, Times };

    static Sign plusOrMinus(Random& random) { return random.chance(0.5) ? Sign::Plus : Sign::Minus; }
    /// A difference has its larger number first, so its value is never negative.
    static Formula draw(Random& random, Sign sign, OperandRange first, OperandRange second);

    int value() const;
    Formula largerFirst() const;
    /// "7 - 4"
    std::string text() const;

    int n1 = 0;
    Sign sign = Sign::Plus;
    int n2 = 0;
};

std::string symbolOf(Formula::Sign sign);

} // namespace quorbix
