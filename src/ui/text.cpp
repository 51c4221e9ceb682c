/*
 * Changes case and cuts up UTF-8 text. Both toUpper and toLower decode to code points, change each
 * one and encode it again, so one code point always becomes exactly one. Cutting at a separator
 * works on the bytes alone.
 */
#include "ui/text.hpp"

#include <array>
#include <utf8proc.h>

namespace quorbix {

namespace {

using CodePoint = utf8proc_int32_t;

std::vector<CodePoint> decode(std::string_view text) {
    std::vector<CodePoint> points;
    while (!text.empty()) {
        CodePoint point = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(text), &point);
        if (length > 0) points.push_back(point);
        // An invalid byte gives a negative length. Skipping just that byte lets decoding go on
        // behind it, and the loop still ends.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return points;
}

std::string encode(CodePoint point) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    return {bytes.begin(), bytes.begin() + utf8proc_encode_char(point, bytes.data())};
}

std::string mapped(std::string_view text, CodePoint (*change)(CodePoint)) {
    std::string result;
    for (const CodePoint point : decode(text)) result += encode(change(point));
    return result;
}

} // namespace

std::string toUpper(std::string_view text) { return mapped(text, utf8proc_toupper); }
std::string toLower(std::string_view text) { return mapped(text, utf8proc_tolower); }

// An accent stored as a code point of its own becomes a separate piece.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> pieces;
    for (const CodePoint point : decode(text)) pieces.push_back(encode(point));
    return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is added even when empty: "a,,b" gives three pieces, and an
    // empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

} // namespace quorbix
