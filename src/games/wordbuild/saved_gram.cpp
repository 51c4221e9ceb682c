#include "games/wordbuild/saved_gram.hpp"

namespace quorbix {

namespace {

/// A round is saved before its new blocks land, so a column may stand a few blocks above the top line.
constexpr std::size_t tallestColumn = 2 * BlockColumns::capacity;

std::string keyOf(int column) { return "g11_" + BlockColumns::nameOf(column); }

/// A stored column is a list of single capitals, the top block first.
std::optional<std::string> readColumn(const StoreValue::List* stored) {
    if (stored == nullptr || stored->size() > tallestColumn) return {};
    std::string letters;
    for (const StoreValue& item : *stored) {
        const std::string* text = item.text();
        if (text == nullptr || text->size() != 1 || text->front() < 'A' || text->front() > 'Z') return {};
        letters.insert(0, *text);
    }
    return letters;
}

} // namespace

void prepareGame11(Store& savedGames) {
    if (!savedGames.has(keyOf(0))) saveGame11(savedGames, {}, false);
}

std::optional<SavedGram> loadGame11(const Store& savedGames) {
    SavedGram round{.score = savedGames.number("score11")};
    for (int column = 0; column < BlockColumns::count; ++column) {
        const auto letters = readColumn(savedGames.list(keyOf(column)));
        if (!letters) return {};
        round.columns.at(column) = *letters;
    }
    if (round.score <= 0 || std::ranges::all_of(round.columns, &std::string::empty)) return {};
    return round;
}

void saveGame11(Store& savedGames, const SavedGram& round, bool isFresh) {
    for (int column = 0; column < BlockColumns::count; ++column) {
        StoreValue::List letters;
        for (const char letter : round.columns.at(column)) letters.emplace(letters.begin(), std::string{letter});
        savedGames.set(keyOf(column), StoreValue{std::move(letters)});
    }
    savedGames.set("score11", round.score);
    if (isFresh) savedGames.set("freshSave", 1);
    savedGames.flush();
}

void discardGame11(Store& savedGames) {
    savedGames.set("score11", 0);
    savedGames.flush();
}

} // namespace quorbix
