/*
 * Picks tiles off the screen for the word tests and taps them. openTiles gathers the tappable
 * one-letter nodes, findWord or spell chooses some of them in tapping order, and tapAll passes
 * that order on to the player. findWord runs one depth-first search per length, stepping through
 * the dictionary and the tiles together, so a beginning that no word has is given up at once.
 */
#include "games/wordbuild/tile_player.hpp"

#include "content/library.hpp"

namespace quorbix {

namespace {

struct Search {
    const TileViews& tiles;
    std::size_t length;
    const WordFilter& isWanted;
    std::vector<std::size_t> path;
    TileViews found;

    bool extend(Dictionary::Cursor place) {
        if (path.size() == length) return place.isWord() && accept();
        // One table per depth: of two free tiles with the same letter only the earlier is tried,
        // so a filter on look or name never sees the later twin in that place.
        std::array<bool, 128> tried{};
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const char letter = tiles[i].text[0];
            if (tried.at(letter) || std::ranges::count(path, i) > 0) continue;
            tried[letter] = true;
            const auto next = place.next(letter);
            if (!next) continue;
            path.push_back(i);
            if (extend(*next)) return true;
            path.pop_back();
        }
        return false;
    }

    bool accept() {
        found.clear();
        for (const std::size_t i : path) found.push_back(tiles[i]);
        // An empty filter accepts the first word found; a refusal sends the search on to the next
        // one.
        return !isWanted || isWanted(found);
    }
};

} // namespace

TileViews openTiles(const Player& player, std::string_view prefix) {
    TileViews tiles = player.nodesStarting(prefix);
    std::erase_if(tiles, [](const NodeView& tile) { return !tile.touch || tile.text.size() != 1; });
    return tiles;
}

std::string lettersOf(const TileViews& tiles) {
    std::string letters;
    for (const NodeView& tile : tiles) letters += tile.text;
    return letters;
}

int comboOf(const TileViews& tiles) {
    return static_cast<int>(std::ranges::count(tiles, tiles.at(0).look, &NodeView::look));
}

int pointsOf(const TileViews& tiles) { return sumOfPoints(lettersOf(tiles)); }

TileViews findWord(const TileViews& tiles, int shortest, int longest, const WordFilter& isWanted) {
    for (int length = longest; length >= shortest; --length) {
        Search search{tiles, static_cast<std::size_t>(length), isWanted};
        if (search.extend(testLibrary().dictionary().root())) return search.found;
    }
    return {};
}

TileViews spell(TileViews tiles, std::string_view word) {
    TileViews chosen;
    for (const char letter : word) {
        const auto tile = std::ranges::find(tiles, std::string{letter}, &NodeView::text);
        if (tile == tiles.end()) throw std::runtime_error{"the tiles cannot spell " + std::string{word}};
        // The tile is taken out after use, so a double letter needs two tiles.
        chosen.push_back(*tile);
        tiles.erase(tile);
    }
    return chosen;
}

void tapAll(Player& player, const TileViews& tiles) {
    for (const NodeView& tile : tiles) player.tap(tile);
}

} // namespace quorbix
