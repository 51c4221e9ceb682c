// Chooses the quotations of FAMOUS QUOTES from the installed fortune files.
#pragma once

#include <filesystem>
#include <string>

namespace quorbix {

/// The text of a table with the columns quotation and author. It holds the sayings that fit the letter board and
/// are signed by someone in <content>/guessing/authors.tsv, less those in rejected_quotations.tsv beside it.
std::string buildQuotationTable(const std::filesystem::path& fortunes, const std::filesystem::path& content);

} // namespace quorbix
