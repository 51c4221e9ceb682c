// Deals items in random order, none twice until all have been dealt; then it is shuffled and begun again.
#pragma once

#include "stage/random.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quorbix {

template <class Item> class Deck {
public:
    /// There must be some items, and the generator must outlive the deck.
    Deck(std::vector<Item> all, Random& generator) : items{std::move(all)}, random{&generator}, next{items.size()} {}

    Item draw() {
        if (next == items.size()) {
            random->shuffle(items);
            next = 0;
        }
        return items.at(next++);
    }

    /// Different items, of which there must be enough: where too few are left, the deck is begun again first.
    std::vector<Item> drawHand(std::size_t count) {
        if (items.size() - next < count) next = items.size();
        std::vector<Item> hand;
        while (hand.size() < count) hand.push_back(draw());
        return hand;
    }

    /// The same, of items of which any two `canMeet`. One that cannot join the hand waits for a later hand, and where
    /// the rest cannot make one, the deck is begun again first. The whole deck must be able to make a hand.
    template <class CanMeet> std::vector<Item> drawHand(std::size_t count, CanMeet canMeet) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (next == items.size()) {
                random->shuffle(items);
                next = 0;
            }
            std::vector<Item> hand;
            std::size_t taken = next;
            for (std::size_t look = next; look < items.size() && hand.size() < count; ++look) {
                if (std::ranges::all_of(hand, [&](const Item& held) { return canMeet(held, items[look]); })) {
                    std::swap(items[taken], items[look]);
                    hand.push_back(items[taken++]);
                }
            }
            if (hand.size() == count) {
                next = taken;
                return hand;
            }
            next = items.size();
        }
        throw std::logic_error{"too few items that can meet for a hand"};
    }

    std::size_t size() const { return items.size(); }

private:
    std::vector<Item> items;
    Random* random;
    std::size_t next;
};

} // namespace quorbix
