#include "quotations.hpp"

#include "content/table.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace quorbix {
namespace {

namespace fs = std::filesystem;

/// Only these files were read through for taste, so any others that are installed stay out.
constexpr std::array fortuneFiles{
    "art",        "computers",  "cookie",  "definitions", "education", "food",   "humorists",     "kids",   "law",
    "literature", "love",       "magic",   "medicine",    "men-women", "news",   "miscellaneous", "people", "pets",
    "politics",   "platitudes", "science", "songs-poems", "sports",    "wisdom", "work"};

// What the letter board has room and tiles for.
constexpr std::size_t shortestQuotation = 20;
constexpr std::size_t longestQuotation = 137;
constexpr std::size_t longestWord = 13;
constexpr std::string_view sentenceEnds = ".!?";
constexpr std::string_view otherMarks = " ,.;:!?'-";

/// A fortune, cut into what was said and the name under it.
struct SignedText {
    std::string text;
    std::string signature;
};

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream{text};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// The text on one line, with single spaces and plain dashes.
std::string tidied(const std::string& text) {
    std::string line;
    for (const std::string& word : wordsOf(text)) {
        if (!line.empty()) line += ' ';
        line += word == "--" ? "-" : word;
    }
    const bool isQuoted = line.size() > 1 && line.starts_with('"') && line.ends_with('"');
    return isQuoted ? line.substr(1, line.size() - 2) : line;
}

/// A signature is an indented line such as `-- Mark Twain, "Some Book"`, of which only the name is kept.
std::optional<SignedText> cutAtSignature(const std::string& fortune) {
    constexpr std::string_view mark = "\t-- ";
    const auto markAt = fortune.rfind(mark);
    if (markAt == std::string::npos) return std::nullopt;

    const std::string credit = fortune.substr(markAt + mark.size());
    std::string name = tidied(credit.substr(0, credit.find_first_of(",([\"\n")));
    if (name.ends_with('.')) name.pop_back();
    return SignedText{tidied(fortune.substr(0, markAt)), name};
}

/// The signed fortunes of a file, in which a line with a lone '%' ends each fortune.
std::vector<SignedText> readFortunes(const fs::path& file) {
    std::ifstream stream{file};
    if (!stream) throw std::runtime_error{"cannot read " + file.string()};

    std::vector<SignedText> fortunes;
    std::string fortune;
    for (std::string line; std::getline(stream, line);) {
        if (line != "%") {
            fortune += line + '\n';
            continue;
        }
        if (const auto signedText = cutAtSignature(fortune)) fortunes.push_back(*signedText);
        fortune.clear();
    }
    return fortunes;
}

bool isLetter(char character) { return std::isalpha(static_cast<unsigned char>(character)) != 0; }

bool isWholeSentence(std::string_view text) {
    const bool breaksOff = text.find("..") != std::string_view::npos || text.find("--") != std::string_view::npos;
    return std::isupper(static_cast<unsigned char>(text.front())) != 0 &&
           sentenceEnds.find(text.back()) != std::string_view::npos && !breaksOff;
}

bool fitsBoard(const std::string& text) {
    const auto hasTile = [](char mark) { return isLetter(mark) || otherMarks.find(mark) != std::string_view::npos; };
    const auto fitsLine = [](const std::string& word) { return word.size() <= longestWord; };
    return text.size() >= shortestQuotation && text.size() <= longestQuotation && isWholeSentence(text) &&
           std::ranges::all_of(text, hasTile) && std::ranges::all_of(wordsOf(text), fitsLine);
}

/// Many sayings stand in two files with other punctuation or another ending; their first letters give them away.
std::string fingerprint(std::string_view text) {
    constexpr std::size_t tellingLetters = 28;
    std::string letters;
    for (const char character : text) {
        if (isLetter(character)) letters += static_cast<char>(std::tolower(character));
    }
    return letters.substr(0, tellingLetters);
}

/// The name to show for each way in which an author signs.
std::map<std::string, std::string> authorsBySignature(const Table& authors) {
    std::map<std::string, std::string> names;
    for (const Row& row : authors) {
        for (const std::string& signature : row) names[signature] = row.front();
    }
    return names;
}

bool isRejected(std::string_view text, const Table& openings) {
    return std::ranges::any_of(openings, [text](const Row& row) { return text.starts_with(row.front()); });
}

} // namespace

std::string buildQuotationTable(const fs::path& fortunes, const fs::path& content) {
    const auto authors = authorsBySignature(readTable(content / "guessing/authors.tsv"));
    const Table rejected = readTable(content / "guessing/rejected_quotations.tsv");

    std::string table = "# quotation\tauthor\n";
    std::set<std::string> taken;
    for (const char* file : fortuneFiles) {
        for (const auto& [text, signature] : readFortunes(fortunes / file)) {
            const auto author = authors.find(signature);
            if (author == authors.end() || !fitsBoard(text) || isRejected(text, rejected)) continue;
            if (taken.insert(fingerprint(text)).second) table += fmt::format("{}\t{}\n", text, author->second);
        }
    }
    return table;
}

} // namespace quorbix
