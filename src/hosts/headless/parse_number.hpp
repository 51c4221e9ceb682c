// Reads the numbers in the tools' commands and options.
#pragma once

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace quorbix {

/// Throws std::runtime_error unless the whole text is a number from `low` to `high`.
template <class Number> Number parseNumber(std::string_view text, Number low, Number high) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc{} && end == text.data() + text.size() && number >= low && number <= high) return number;
    throw std::runtime_error{fmt::format("\"{}\" is not a number from {} to {}", text, low, high)};
}

} // namespace quorbix
