// GUESS AND FIND: a word search that gives one definition at a time in place of a list.
#pragma once

#include "games/wordsearch/search_reading.hpp"

namespace quorbix {

class GuessAndFind final : public GameClip {
public:
    GuessAndFind(Node& parent, AppShell& appShell);

private:
    SearchGrid dealGrid();
    SearchEvents boardEvents();
    void addHintPanel();
    void showNewWord();
    void setHint();
    void addHint();
    void foundWord(const Card& keptLine);
    void countDown();

    Ref<Pill> tfCount;
    /// The card that slides from word to word. It bears the definition, never the word.
    Ref<Card> mcWord;
    Ref<Label> tfDef;
    Ref<SearchReading> field;
    Ref<Card> mcHint;
    Ref<Label> hintLine;
    Ref<Label> letterCount;
    Ref<Button> cc;

    std::map<std::string, std::string> definitions;
    Ref<WordSearchEngine> engine;
    std::size_t wordCount = 0;
    /// Empty from a find until the next word has come.
    std::string asked;
    std::size_t hintsTaken = 0;
};

} // namespace quorbix
