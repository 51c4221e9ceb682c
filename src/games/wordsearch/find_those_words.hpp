// FIND THOSE WORDS: forty small word searches whose lists give only first letters, with a score that runs on.
#pragma once

#include "games/wordsearch/hinted_board.hpp"
#include "games/wordsearch/search_reading.hpp"
#include "games/wordsearch/search_themes.hpp"

namespace quorbix {

class FindThoseWords final : public GameClip {
public:
    FindThoseWords(Node& parent, AppShell& appShell);

private:
    void offerSave(int savedLevel, Score savedScore);
    void startLevel(int number);
    void addCaptions(const std::string& title);
    void foundWord(const std::string& word, const Card& keptLine);
    void completeLevel(int bonus);
    void save(int doneLevel, Score total);

    Store& saves;
    std::vector<SearchTheme> categories;
    /// As the saves count it.
    int level = 0;
    /// Holds all that belongs to one level.
    Ref<Node> view;
    Ref<Label> tfName;
    Ref<SearchReading> reading;
    Ref<HintedSearchBoard> board;
};

} // namespace quorbix
