// The two ways in which a board lists its words: as rows of letter tiles, and as plain text.
#pragma once

#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// The five colours that entries and rows take in turn.
Color searchTint(std::size_t index);

class SearchTileList : public Node {
public:
    struct Rules {
        Rect area;
        Size tile{18, 22}; ///< with the space to the next one
        double tileGap = 1;
        bool showsInitialsOnly = false;
        double foundAlpha = 0.1;
        Millis firstDelay = 0ms;
        Millis nextDelay = 100ms;
    };

    /// The entries come one after another, and the list shrinks if it would not fit its area.
    SearchTileList(Node& parent, const std::vector<std::string>& words, Rules listRules, const Action& onAppear = {});

    /// Fades the word's entry, and shows all of its letters.
    void markFound(const std::string& word);

private:
    struct Entry {
        std::string word;
        Node* row;
        std::vector<Label*> letters;
    };

    std::vector<Rect> arrange(const std::vector<std::string>& words);
    Node& addEntry(const std::string& word, Rect box);

    Rules rules;
    std::vector<Entry> entries;
};

/// Four entries to a line.
class SearchTextList : public Node {
public:
    SearchTextList(Node& parent, const std::vector<std::string>& texts, Rect area, int lines, TextStyle style,
                   Color markerColor);

    /// Puts the marker on the open entry with this text. It is hidden if there is none.
    void point(const std::string& text);
    void strikeOut(const std::string& text, std::string markName);

private:
    std::vector<Label*>::iterator findOpen(const std::string& text);

    Card& h;
    std::vector<Label*> openEntries;
};

} // namespace quorbix
