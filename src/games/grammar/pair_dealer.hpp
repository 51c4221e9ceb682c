// Deals questions from a table of words and their partners, with decoys that are never right too.
#pragma once

#include "games/common/pair_kin.hpp"
#include "stage/random.hpp"

#include <span>

namespace quorbix {

/// How the two words of a table's rows are related.
struct WordRelation {
    std::string_view table;
    std::string_view noun; ///< with its article
    std::string_view plural;
};

inline constexpr WordRelation synonymy{"common/synonyms", "A SYNONYM", "SYNONYMS"};
inline constexpr WordRelation antonymy{"grammar/antonyms", "AN ANTONYM", "ANTONYMS"};

class PairDealer {
public:
    static constexpr std::size_t optionCount = 4;

    struct Claim {
        std::string word;
        std::string other;
        bool isTrue;
    };

    struct Choice {
        std::string word;
        std::vector<std::string> options;
        std::size_t correct;
    };

    enum class Order { AsWritten, BothWays };

    /// The table must have enough rows that are not kin for the decoys, and the generator must outlive the dealer.
    /// `alsoRight` holds the pairs of its words that are right too, though no row pairs them.
    PairDealer(const Table& table, const Table& alsoRight, Order order, Random& generator);

    Claim nextClaim();
    Choice nextChoice();

private:
    using WordPair = std::pair<std::string, std::string>;

    /// Shuffles and begins again if fewer entries than these are left.
    void reserve(std::size_t entries);
    /// That side of the first entry from `start` on which is not kin to the word, nor taken.
    std::string decoyFor(const std::string& word, std::size_t start, std::string WordPair::*side,
                         std::span<const std::string> taken = {}) const;

    Random& random;
    std::vector<WordPair> words;
    PairKin kin;
    std::size_t current = 0;
};

} // namespace quorbix
