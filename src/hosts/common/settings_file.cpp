/*
 * Fills the settings from a JSON object and can then point all web services at one address. Both
 * ways in are driven by one table, which ties each key to a member and to the kind of value it
 * takes. Loading is strict: an unknown key, a value that is no text or a bad address ends it with
 * an exception, to which the file's name is added on the way out.
 */
#include "hosts/common/settings_file.hpp"

#include "hosts/common/web_address.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <utf8proc.h>

namespace quorbix {
namespace {

// A Text is taken as it stands. A Page or a Service from the file must be empty or an address, and
// a Service also loses its closing slashes.
enum class Kind { Text, Page, Service };

struct Field {
    std::string_view key;
    std::string Settings::*member;
    Kind kind;
};

// A key missing here is refused as unknown, so a new setting needs its line in this table. Marking
// it as a Service also lets `useServer` overwrite it.
constexpr std::array fields{
    Field{"server", &Settings::server, Kind::Service},
    Field{"dailyServer", &Settings::dailyServer, Kind::Service},
    Field{"promotionServer", &Settings::promotionServer, Kind::Service},
    Field{"storeId", &Settings::storeId, Kind::Text},
    Field{"storePage", &Settings::storePage, Kind::Page},
    Field{"developerPage", &Settings::developerPage, Kind::Page},
    Field{"socialPage", &Settings::socialPage, Kind::Page},
    Field{"picturesPage", &Settings::picturesPage, Kind::Page},
    Field{"privacyPage", &Settings::privacyPage, Kind::Page},
    Field{"advertKey", &Settings::advertKey, Kind::Text},
};

/// A web address that a request can carry as it stands: a space or a control character would end it or break it,
/// whether it is one byte or several (a no-break space), and so would bytes that are no text.
bool isAddress(std::string_view url) {
    if (!isWebAddress(url)) return false;
    while (!url.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(url.data()), std::ssize(url), &character);
        // The decoder returns a negative length for bytes that are not UTF-8, and the loop needs a
        // positive one to move on.
        if (length <= 0) return false;
        switch (utf8proc_category(character)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return false;
        default: url.remove_prefix(static_cast<std::size_t>(length));
        }
    }
    return true;
}

// "a/b//" becomes "a/b". With nothing but slashes the search gives npos, and npos + 1 wraps to 0,
// which leaves an empty text.
std::string_view withoutClosingSlash(std::string_view url) { return url.substr(0, url.find_last_not_of('/') + 1); }

Settings parse(std::istream& text) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which is no object
    // and so fails the next check.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw std::runtime_error{"not a JSON object"};

    Settings settings;
    for (const auto& [key, entry] : json.items()) {
        const auto* field = std::ranges::find(fields, key, &Field::key);
        if (field == fields.end()) throw std::runtime_error{fmt::format("unknown setting \"{}\"", key)};
        if (!entry.is_string()) throw std::runtime_error{fmt::format("\"{}\" must be a text", key)};

        // A view into `json`, which outlives the loop; the assignment below copies it into the
        // settings.
        const std::string_view value = entry.get_ref<const std::string&>();
        if (field->kind != Kind::Text && !value.empty() && !isAddress(value)) {
            throw std::runtime_error{fmt::format("\"{}\" must be empty or an http or https address", key)};
        }
        settings.*field->member = field->kind == Kind::Service ? withoutClosingSlash(value) : value;
    }
    return settings;
}

} // namespace

Settings loadSettings(const std::filesystem::path& file) {
    try {
        std::ifstream text{file};
        if (!text) throw std::runtime_error{"cannot be read"};
        return parse(text);
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error{fmt::format("{}: {}", file.string(), fault.what())};
    }
}

// The address is checked before the first member is written, so a refused one leaves the settings
// as they were.
void useServer(Settings& settings, std::string_view url) {
    // Escaped, so that the message stays one line whatever the address holds.
    if (!isAddress(url)) throw std::runtime_error{fmt::format("{:?} is no http or https address", url)};
    for (const Field& field : fields) {
        if (field.kind == Kind::Service) settings.*field.member = withoutClosingSlash(url);
    }
}

} // namespace quorbix
