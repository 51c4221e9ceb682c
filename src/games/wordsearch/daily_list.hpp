// The daily word searches, as the service sends them a page at a time.
#pragma once

#include "games/wordsearch/word_search_daily.hpp"

namespace quorbix {

class DailyList final : public Node {
public:
    DailyList(Node& parent, WordSearchDaily& holder);

private:
    Button& addPageButton(std::string name, Rect box, Icon icon, std::optional<int> step);
    void setPage(int offset);
    void enablePageButtons();
    void loadEntries(const std::string& cacheBreaker);
    void onResLoad(const DailyPage& reply);
    void addRow(const DailyPuzzle& puzzle, int index);
    void errorHandler();

    WordSearchDaily& game;
    Node& rows;
    Label& tfPages;
    Button& btnPrev1;
    Button& btnPrev;
    Button& btnNext;
    Button& btnNext5;
    /// The loading indicator. The request belongs to it, so that a newer one ends the older.
    Ref<Node> info;

    int page = 0; ///< the offset of the first puzzle shown
    int total = 0;
    bool allow = true;
};

} // namespace quorbix
