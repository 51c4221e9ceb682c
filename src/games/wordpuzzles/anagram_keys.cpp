/*
 * Lets a word be typed from a fixed set of letter keys, with one letter in the entry for each
 * spent key.
 */
#include "games/wordpuzzles/anagram_keys.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {
constexpr Size keySize{72, 76};
} // namespace

AnagramKeys::AnagramKeys(Node& parent, Rect box, std::string_view word, const Action& onLetter)
    : Node{parent, "keyB", box}, places{centredRow(static_cast<int>(word.size()), keySize, bounds(), 0)} {
    for (const Rect place : places) addSocket(*this, place, theme::paperLip.faded(0.6));
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto& tile = add<Tile>(numbered("letter", i + 1), places[i], std::string{word[i]}, theme::yellowTile);
        keys.push_back({&tile});
        tile.onPress([this, i, onLetter] {
            if (keys[i].isSpent) return;
            keys[i].setSpent(true);
            entry += keys[i].tile->text();
            onLetter();
        });
    }
}

void AnagramKeys::Key::setSpent(bool spent) {
    isSpent = spent;
    tile->setAlpha(spent ? 0 : 1);
}

void AnagramKeys::eraseLast() {
    if (entry.empty()) return;
    // The first spent key with the last letter is freed, which need not be the one tapped last: in
    // NOON, tapping the first N and then the last frees the first. The entry comes out the same.
    const auto typedIt = [this](const Key& key) { return key.isSpent && entry.ends_with(key.tile->text()); };
    std::ranges::find_if(keys, typedIt)->setSpent(false);
    entry.pop_back();
}

void AnagramKeys::eraseAll() {
    for (Key& key : keys) key.setSpent(false);
    entry.clear();
}

void AnagramKeys::shuffle() {
    // Only the places are shuffled. The keys keep their order, as the tap handlers find their key
    // by index.
    random().shuffle(places);
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i].tile->setBox(places[i]);
}

} // namespace quorbix
