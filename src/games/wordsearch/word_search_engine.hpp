// A word-search grid on the stage: its letters, the selection under the finger, and the lines of the found words.
#pragma once

#include "games/wordsearch/search_grid.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

enum class SearchLineEnds { Round, Square };

struct SearchBoardRules {
    double top;     ///< of the first row; the grid stands in the middle of the stage's width
    double spacing; ///< a cell's side
    double letterSize;
    double outlineSize; ///< a line's width
    SearchLineEnds ends = SearchLineEnds::Round;
    /// A word is taken as the finger reaches its last letter, not only when it lifts.
    bool takeByDrag = false;
    Color ink{0x444444};
    Color sheet = theme::white;
    /// Of every other cell, to lead the eye along the diagonals.
    std::optional<Color> chequer;
    Color thirdColor{0x99CC00};
};

/// What the holding game hears of its board. Each may be left empty.
struct SearchEvents {
    Action pressed;
    /// The finger has entered a cell in line with the first.
    std::function<void(const std::string& reading)> read;
    Action released;
    /// The word has left the grid's list by then.
    std::function<void(const std::string& word, Card& keptLine)> found;
    /// Whether a reading finds this word. Without it, they must be equal.
    std::function<bool(const std::string& reading, const std::string& word)> accepts;
};

/// A stroke between two points, as it marks a word.
Card& addSearchLine(Node& parent, Point from, Point to, double width, SearchLineEnds ends, Color color);

class WordSearchEngine : public Node {
public:
    WordSearchEngine(Node& parent, GameClip& holder, SearchGrid dealt, SearchBoardRules boardRules,
                     SearchEvents handlers);

    SearchGrid grid;

    bool isComplete() const { return grid.usedWords().empty(); }
    /// A disc under a cell's letter.
    Card& addMarker(std::string name, Cell cell, Color color);
    /// Brings the letters up to date after a change to the grid; those that changed light up, and the lines of the
    /// found words over them go.
    void showNewLetters();

private:
    void addSheet();
    void addCell(Cell cell);
    void clickLetter(Cell cell);
    void overLetter(Cell cell);
    void mouseRelease();
    std::optional<std::size_t> checkWord(const std::string& reading) const;
    void foundWord(std::size_t index, SearchLine line);
    Card& drawOutline(Node& layer, SearchLine line);

    GameClip& game;
    SearchBoardRules rules;
    SearchEvents events;
    GridLayout layout;
    Node& keptLines = add("kept");
    /// The kept lines that are still there, with the cells under them.
    std::vector<std::pair<Ref<Card>, SearchLine>> keptPlaces;
    Node& liveLine = add("live");
    Node& markers = add();
    Node& letters = add("letters");
    std::map<Cell, Label*> cells;

    /// Set while a drag lasts.
    std::optional<Cell> startPoint;
    /// Set once that drag has entered a cell.
    std::optional<Cell> endPoint;
    std::size_t currColor = 0;
};

} // namespace quorbix
