// Chooses the dictionary's words from the installed SCOWL lists.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorbix {

/// A word that the games accept, in the letters a to z.
struct ListedWord {
    std::string letters;
    bool familiar = false;
};

/// Every accepted word once, in alphabetical order. The tables in <content>/words say what to leave out.
std::vector<ListedWord> chooseWords(const std::filesystem::path& scowl, const std::filesystem::path& content);

} // namespace quorbix
