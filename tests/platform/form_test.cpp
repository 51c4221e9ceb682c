/*
 * Turns fields into form text and back, and checks both the exact encoding and what decoding makes
 * of malformed text.
 */
#include "platform/form.hpp"

#include <gtest/gtest.h>

namespace quorbix {
namespace {

TEST(Form, ValuesCannotBreakOutOfTheirField) {
    const Form form{{"nickname", "A&score=9 +%é"}, {"score", "-5"}};
    EXPECT_EQ(encodeForm(form), "nickname=A%26score%3D9%20%2B%25%C3%A9&score=-5");
    EXPECT_EQ(decodeForm(encodeForm(form)), FormFields(form.begin(), form.end()));
}

TEST(Form, AnyBytesDecodeToValidText) {
    // An empty part gives no field, a broken escape stays as written, and each invalid or zero
    // byte here becomes its own U+FFFD.
    const std::pair<std::string_view, FormFields> cases[] = {
        {"", {}},
        {"&a=1&&b&c=&a=2=3&", {{"a", "2=3"}, {"b", ""}, {"c", ""}}},
        {"a=x+y%2b%2B", {{"a", "x y++"}}},
        {"a=%zz%4g%-1%4&b=%", {{"a", "%zz%4g%-1%4"}, {"b", "%"}}},
        {"a=%FFx%00&%C3=\xE2\x82", {{"a", "\uFFFDx\uFFFD"}, {"\uFFFD", "\uFFFD\uFFFD"}}},
        {"surrogate=%ED%A0%80", {{"surrogate", "\uFFFD\uFFFD\uFFFD"}}},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(decodeForm(text), fields) << text;
}

} // namespace
} // namespace quorbix
