// The words or numbers of a board as plain text, four to a line. Those still to be found stand on plates.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class SearchTextList : public Node {
public:
    struct Rules {
        Rect area;
        int lines;
        TextStyle text;
        Color plate;
        Color marker;
        std::string_view strokeName;
    };

    SearchTextList(Node& parent, const std::vector<std::string>& texts, const Rules& listRules);

    /// Puts the marker on the open entry with this text. It is hidden if there is none.
    void point(const std::string& text);
    /// The entry loses its plate, and is struck through in the colour of its line on the board.
    void strikeOut(const std::string& text, const Card& keptLine);

private:
    struct Entry {
        std::string text;
        Card* plate;
        Label* label;
    };

    Rules rules;
    Node& plates;
    Card& h;
    std::vector<Entry> openEntries;
};

} // namespace quorbix
