// Deals items in random order, none twice until all have been dealt; then it is shuffled and begun again.
#pragma once

#include "stage/random.hpp"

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

    std::size_t size() const { return items.size(); }

private:
    std::vector<Item> items;
    Random* random;
    std::size_t next;
};

} // namespace quorbix
