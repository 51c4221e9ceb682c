/*
 * Turns forms into URL-encoded text and back. Encoding works byte by byte, so a character of
 * several bytes becomes several escapes. Decoding cuts the text at "&" and "=" first and undoes
 * the escapes afterwards, so that an escaped separator stays within its name or value. Each
 * decoded piece then passes through validUtf8, since escapes can spell arbitrary bytes.
 */
#include "platform/form.hpp"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace quorbix {
namespace {

constexpr std::string_view unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";
constexpr std::size_t escapeLength = 3;

// from_chars stops at the first character that is no hex digit, so comparing its end pointer
// demands both digits: "%41" gives "A", while "%4G" stops after the 4 and gives nothing.
std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < escapeLength || text.front() != '%') return std::nullopt;
    const char* end = text.data() + escapeLength;
    unsigned char byte = 0;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string percentDecode(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const auto escaped = leadingEscape(text);
        bytes += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? escapeLength : 1);
    }
    // Checked once the whole text is decoded, as one character may be spread over several escapes,
    // such as "%C3%A9".
    return validUtf8(bytes);
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (unreserved.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string encodeForm(const Form& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        if (!text.empty()) text += '&';
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

FormFields decodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // The last field has no "&" behind it, and remove_prefix must not go past the end.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        if (field.empty()) continue;
        const std::string_view name = field.substr(0, field.find('='));
        // Only the first "=" splits: "a=b=c" gives "a" the value "b=c". A field without "=" gets
        // an empty value.
        fields[percentDecode(name)] = percentDecode(field.substr(std::min(name.size() + 1, field.size())));
    }
    return fields;
}

std::string validUtf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()), std::ssize(bytes), &character);
        // Malformed bytes give a negative length, but a NUL decodes without error and has to be
        // ruled out separately.
        const bool wellFormed = length > 0 && character != 0;
        const std::size_t taken = wellFormed ? static_cast<std::size_t>(length) : 1;
        text += wellFormed ? bytes.substr(0, taken) : replacementCharacter;
        bytes.remove_prefix(taken);
    }
    return text;
}

} // namespace quorbix
