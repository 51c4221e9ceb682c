// URL-encoded forms: the text of queries, of posted bodies and of most replies.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorbix {

/// Names and values, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The values of a received form, by name.
using FormFields = std::map<std::string, std::string, std::less<>>;

/// Escapes every byte but ASCII letters, digits and "-._~".
std::string percentEncode(std::string_view text);

std::string encodeForm(const Form& form);

/// Takes any bytes. A "+" is a blank, a broken escape stays as written, and the last value of a name holds.
/// Names and values come out as valid UTF-8.
FormFields decodeForm(std::string_view text);

/// Puts U+FFFD in place of each byte that is NUL or no part of a well-formed character.
std::string validUtf8(std::string_view bytes);

} // namespace quorbix
