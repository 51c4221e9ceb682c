/*
 * Finds words that a letter rack can spell, lays them by tapping tiles, and reads back the word
 * and the score. The look of a tile tells where it is: "home" tiles can still be tapped, and
 * "word" tiles make up the laid word.
 */
#include "support/rack_player.hpp"

#include "content/library.hpp"

namespace quorbix {

std::vector<std::string> wordsFrom(std::string_view letters, int shortest, int longest) {
    const std::multiset<char> supply(letters.begin(), letters.end());
    std::vector<std::string> words = testLibrary().dictionary().familiarWords(shortest, longest);
    // Taken by value, because `includes` needs sorted letters while the kept word must stay as it
    // is. Repeats count: "EEL" fits the letters "LEE" but not "LEG".
    std::erase_if(words, [&](std::string word) {
        std::ranges::sort(word);
        return !std::ranges::includes(supply, word);
    });
    return words;
}

std::string rackLetters(const Player& player) {
    std::string letters;
    for (const NodeView& tile : player.nodesStarting("rack/L")) letters += tile.text;
    return letters;
}

std::string laidWord(const Player& player) {
    std::vector<NodeView> tiles = player.nodesStarting("rack/L");
    // Drawing order need not be reading order, so the tiles are sorted by their left edge.
    std::ranges::sort(tiles, {}, [](const NodeView& tile) { return tile.box.x; });
    std::string word;
    for (const NodeView& tile : tiles) word += tile.look == "word" ? tile.text : "";
    return word;
}

void layWord(Player& player, std::string_view word) {
    for (const char letter : word) {
        // Read afresh for each letter, so that a repeated letter finds a tile still at home.
        const std::vector<NodeView> tiles = player.nodesStarting("rack/L");
        const auto found = std::ranges::find_if(
            tiles, [&](const NodeView& tile) { return tile.look == "home" && tile.text[0] == letter; });
        if (found == tiles.end()) throw std::runtime_error{"the rack cannot spell " + std::string{word}};
        player.tap(*found);
        player.wait(150ms);
    }
}

Score scoreAWord(Player& player) {
    player.wait(2s);
    // Throws if the rack spells no familiar word of three or four letters.
    layWord(player, wordsFrom(rackLetters(player), 3, 4).at(0));
    player.tap("mcTick");
    return std::stoi(player.text("tf_score"));
}

} // namespace quorbix
