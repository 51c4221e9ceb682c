// Small things done to UTF-8 text.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// One string for each code point. Bytes that are not UTF-8 are left out.
std::vector<std::string> characters(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// A node's name or a store's key with a number behind it: "btn12".
std::string numbered(std::string_view stem, std::integral auto number) {
    return std::string{stem} + std::to_string(number);
}

} // namespace quorbix
