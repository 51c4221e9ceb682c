#include "word_list.hpp"

#include "content/table.hpp"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

namespace quorbix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

/// SCOWL keeps the words that are spelled alike everywhere apart from those of one country.
constexpr auto sharedSpelling = "english"sv;
constexpr std::array spellings{sharedSpelling, "american"sv,  "british"sv,           "british_z"sv,
                               "variant_1"sv,  "variant_2"sv, "british_variant_1"sv, "british_variant_2"sv};

/// The greater its size, the rarer a list's words. Beyond the last of these, most are in no printed dictionary.
constexpr std::array acceptedSizes{10, 20, 35, 40, 50, 55, 60, 70, 80};
constexpr int largestFamiliarSize = 35;

bool isPlain(std::string_view word) {
    return std::ranges::all_of(word, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

/// No tile bears an accent, so "cafe" has to do. Text that is not UTF-8 comes back as it is.
std::string withoutAccents(const std::string& word) {
    constexpr auto options = static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK);
    utf8proc_uint8_t* bytes = nullptr;
    const auto length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(word.data()), std::ssize(word), &bytes, options);
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner{bytes, &std::free};
    return length < 0 ? word : std::string(bytes, bytes + length);
}

/// The words of one list, without those that have a capital or an apostrophe.
std::vector<std::string> plainWords(const fs::path& list) {
    std::vector<std::string> words;
    for (const Row& row : readTable(list)) {
        std::string word = isPlain(row.front()) ? row.front() : withoutAccents(row.front());
        if (isPlain(word)) words.push_back(std::move(word));
    }
    return words;
}

/// Each word of the lists, and whether it is familiar.
std::map<std::string, bool> readLists(const fs::path& scowl) {
    std::map<std::string, bool> words;
    for (const std::string_view spelling : spellings) {
        for (const int size : acceptedSizes) {
            const bool familiar = spelling == sharedSpelling && size <= largestFamiliarSize;
            for (std::string& word : plainWords(scowl / fmt::format("{}-words.{}", spelling, size))) {
                words[std::move(word)] |= familiar;
            }
        }
    }
    return words;
}

std::vector<std::string> allCells(const fs::path& table) {
    std::vector<std::string> cells;
    for (const Row& row : readTable(table)) cells.insert(cells.end(), row.begin(), row.end());
    return cells;
}

} // namespace

std::vector<ListedWord> chooseWords(const fs::path& scowl, const fs::path& content) {
    auto words = readLists(scowl);
    for (const std::string& word : allCells(content / "words/blocked.tsv")) words.erase(word);
    for (const std::string& word : allCells(content / "words/not_words.tsv")) words.erase(word);
    for (const std::string& word : allCells(content / "words/never_asked.tsv")) {
        if (const auto found = words.find(word); found != words.end()) found->second = false;
    }

    std::vector<ListedWord> chosen;
    chosen.reserve(words.size());
    for (const auto& [letters, familiar] : words) chosen.push_back({letters, familiar});
    return chosen;
}

} // namespace quorbix
