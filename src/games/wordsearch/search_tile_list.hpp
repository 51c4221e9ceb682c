// The words of a board as rows of letter tiles.
#pragma once

#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class SearchTileList : public Node {
public:
    struct Rules {
        Rect area;
        Size tile{18, 22}; ///< with the space to the next one
        double tileGap = 1;
        double leastEntryWidth = 0; ///< of the room in whose middle a word stands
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

    double widthOf(const std::string& word) const;
    /// Also sets the scale at which the entries fit.
    std::vector<Rect> arrange(const std::vector<std::string>& words);
    Node& addEntry(const std::string& word, Rect box);

    Rules rules;
    std::vector<Entry> entries;
};

} // namespace quorbix
