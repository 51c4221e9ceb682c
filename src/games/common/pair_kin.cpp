/*
 * Joins the words of both tables into groups with a disjoint-set forest. Each word gets a number,
 * each row links the roots of its two words, and two words are kin when they lead to the same
 * root.
 */
#include "games/common/pair_kin.hpp"

#include <fmt/format.h>

namespace quorbix {

PairKin::PairKin(const Table& rows, const Table& alsoRight) {
    for (const Table* table : {&rows, &alsoRight}) {
        for (const Row& row : *table) {
            const std::size_t first = root(indexOf(row.at(0)));
            const std::size_t second = root(indexOf(row.at(1)));
            // After the rows big-large and large-huge, big leads to large and large to huge, so
            // big and huge are kin. If both roots are already the same, the root just keeps
            // pointing to itself.
            parents[first] = second;
        }
    }
}

std::size_t PairKin::indexOf(const std::string& word) {
    const auto [place, isNew] = words.try_emplace(word, parents.size());
    // A new word starts as its own root.
    if (isNew) parents.push_back(parents.size());
    return place->second;
}

std::size_t PairKin::root(std::size_t word) const {
    while (parents[word] != word) word = parents[word];
    return word;
}

bool PairKin::areKin(std::string_view first, std::string_view second) const {
    if (first == second) return true;
    const auto one = words.find(first);
    const auto other = words.find(second);
    return one != words.end() && other != words.end() && root(one->second) == root(other->second);
}

std::string alsoRightTable(std::string_view table) { return fmt::format("{}_also", table); }

} // namespace quorbix
