/*
 * Turns the nodes on screen into a map of cells, and that map into every reading the board offers
 * with the stroke that drags it. The find functions look words up there and pass the strokes to
 * the player. All of it is a snapshot, so a caller must read again once the letters change.
 */
#include "search_player.hpp"

namespace quorbix {

std::map<Cell, NodeView> shownCells(const Player& player) {
    std::map<Cell, NodeView> cells;
    for (const NodeView& node : player.nodesStarting("letters/c")) {
        // For a node named c3_12, stoi stops at the underscore and gives column 3, and the text
        // after it gives row 12.
        cells[{std::stoi(node.name.substr(1)), std::stoi(node.name.substr(node.name.find('_') + 1))}] = node;
    }
    return cells;
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::vector<std::string> listedWords(const Player& player) {
    std::vector<std::string> words;
    for (const NodeView& entry : player.nodesStarting("list/word")) words.push_back(withoutBlanks(entry.text));
    return words;
}

std::multimap<std::string, Stroke> shownLines(const Player& player) {
    const std::map<Cell, NodeView> cells = shownCells(player);
    std::multimap<std::string, Stroke> lines;
    for (const auto& [start, first] : cells) {
        // With all eight directions, each line is entered twice, once per reading direction.
        for (const Cell step : {Cell{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
            std::string reading = first.text;
            for (auto next = cells.find(start + step); next != cells.end(); next = cells.find(next->first + step)) {
                // Every step adds an entry, so C, A, T in a row yields both CA and CAT.
                reading += next->second.text;
                lines.emplace(reading, Stroke{first.centre(), next->second.centre()});
            }
        }
    }
    return lines;
}

namespace {

Stroke strokeIn(const std::multimap<std::string, Stroke>& lines, const std::string& word) {
    const auto line = lines.find(word);
    if (line == lines.end()) throw std::runtime_error{word + " is not on the board"};
    return line->second;
}

} // namespace

Stroke strokeFor(const Player& player, const std::string& word) { return strokeIn(shownLines(player), word); }

void findWord(Player& player, const std::string& word) { player.drag(strokeFor(player, word)); }

void findWords(Player& player, const std::vector<std::string>& words) {
    // Read once for all words, so this suits only boards whose letters stay after a find.
    const auto lines = shownLines(player);
    for (const std::string& word : words) player.drag(strokeIn(lines, word));
}

} // namespace quorbix
