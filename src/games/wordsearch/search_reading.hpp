// Where the selection under the finger is read out.
#pragma once

#include "games/wordsearch/word_search_engine.hpp"

namespace quorbix {

/// "tf_res" in a hollow of its own, which tells the move for as long as there is nothing to read.
class SearchReading : public Card {
public:
    struct Look {
        Color ink = theme::ink;
        Color hollow = theme::paperLip.faded(0.45);
        Color promptInk = theme::mutedInk;
        std::string_view prompt = "DRAG FROM FIRST LETTER TO LAST";
    };

    SearchReading(Node& parent, Rect box, const Look& look);

    void setText(const std::string& text);
    /// They show the reading while a drag lasts, and empty the field after it.
    SearchEvents boardEvents();

private:
    Label& tfRes;
    Button& prompt;
};

/// The title makes way for the reading while a drag lasts.
SearchEvents readOutInTitle(Label& title);

} // namespace quorbix
