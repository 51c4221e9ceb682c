// Which rows of a table of word pairs may stand on screen together.
#pragma once

#include "content/table.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

/// Rows that share a word are kin, and so are rows whose words a pair of the companion list joins: words that are
/// right for one another too, though no row pairs them. The kin of kin are kin. Rows of one kin are never dealt
/// together, so that no question offers two right answers and no board two matches for one card.
class PairKin {
public:
    PairKin(const Table& rows, const Table& alsoRight);

    /// A word that stands in neither table is kin to itself alone.
    bool areKin(std::string_view first, std::string_view second) const;
    bool areKin(const Row& first, const Row& second) const { return areKin(first.at(0), second.at(0)); }

private:
    std::size_t root(std::size_t word) const;
    std::size_t indexOf(const std::string& word);

    std::map<std::string, std::size_t, std::less<>> words;
    /// Each word's kin stand in a tree, whose root names the kin.
    std::vector<std::size_t> parents;
};

/// The companion list of a table: "common/synonyms_also" for "common/synonyms".
std::string alsoRightTable(std::string_view table);

} // namespace quorbix
