// The fields around a word-search board: the bonus that runs down, and where the selection is read out.
#pragma once

#include "games/wordsearch/word_search_engine.hpp"

namespace quorbix {

/// "tf_limit": points still to be had, which fall by one at every tick.
class SearchBonus : public Pill {
public:
    struct Rules {
        int start;
        Millis period;
        int least = 0;
        Rect box = top_bar::clock;
    };

    SearchBonus(Node& parent, Rules bonusRules);

    int limit() const { return points; }
    void change(int by);
    void stop() { timer.stop(); }
    void restart();

private:
    Rules rules;
    int points = 0;
    Timer timer;
};

/// A text of more than 20 characters becomes those and the mark.
std::string cutTitle(const std::string& title, std::string_view mark);

/// "tf_res" in a hollow of its own.
Label& addReadingField(Node& parent, Rect box, Color ink, Color hollow);

/// The field shows the reading while a drag lasts, and is empty after it.
SearchEvents readOutIn(Label& field);
/// The same, but the field gets its present text back.
SearchEvents readOutInTitle(Label& field);

} // namespace quorbix
