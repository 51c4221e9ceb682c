/*
 * Walks through a shuffled list of word pairs and turns them into questions. Each question first
 * makes sure that enough entries lie ahead, then takes its word at the current position and
 * searches the same list for decoys, passing over kin of the word. When too few entries are left
 * the list is shuffled and begun again, so words may return.
 */
#include "games/grammar/pair_dealer.hpp"

#include <algorithm>
#include <stdexcept>

namespace quorbix {

PairDealer::PairDealer(const Table& table, const Table& alsoRight, Order order, Random& generator)
    : random{generator}, kin{table, alsoRight} {
    for (const Row& row : table) {
        words.emplace_back(row[0], row[1]);
        // With both ways, a row "big, large" also asks for the partner of "large".
        if (order == Order::BothWays) words.emplace_back(row[1], row[0]);
    }
    random.shuffle(words);
}

void PairDealer::reserve(std::size_t entries) {
    if (current + entries <= words.size()) return;
    random.shuffle(words);
    current = 0;
}

std::string PairDealer::decoyFor(const std::string& word, std::size_t start, std::string WordPair::*side,
                                 std::span<const std::string> taken) const {
    // Goes round the list once at most, past its end to the beginning, so a table without a
    // fitting decoy ends in the exception and not in an endless loop.
    for (std::size_t step = 0; step < words.size(); ++step) {
        const std::string& text = words[(start + step) % words.size()].*side;
        if (!kin.areKin(word, text) && std::ranges::count(taken, text) == 0) return text;
    }
    throw std::logic_error{"no decoy for " + word};
}

PairDealer::Claim PairDealer::nextClaim() {
    reserve(1);
    // Must be read before the position moves on. The search starts at the opposite end: with 10
    // entries, position 2 starts it at 7.
    const std::size_t mirror = words.size() - 1 - current;
    const auto& [word, partner] = words[current++];
    const bool isTrue = random.chance(0.5);
    return {word, isTrue ? partner : decoyFor(word, mirror, &WordPair::first), isTrue};
}

PairDealer::Choice PairDealer::nextChoice() {
    // One more than the options, because the last slot starts its search at current + 4.
    reserve(optionCount + 1);
    const auto& [word, partner] = words[current];
    Choice choice{word, {}, random.index(optionCount)};
    for (std::size_t slot = 0; slot < optionCount; ++slot) {
        choice.options.push_back(
            slot == choice.correct ? partner : decoyFor(word, current + slot + 1, &WordPair::second, choice.options));
    }
    current += optionCount;
    return choice;
}

} // namespace quorbix
