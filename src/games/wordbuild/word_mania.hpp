// WORD MANIA: a level is done when each of its 25 tiles has been in a word. Using one twice costs later levels time.
#pragma once

#include "games/wordbuild/chosen_word.hpp"
#include "games/wordbuild/word_controls.hpp"
#include "games/wordbuild/word_effects.hpp"
#include "games/wordbuild/word_line.hpp"
#include "ui/clock.hpp"

#include <set>

namespace quorbix {

class WordMania final : public GameClip {
public:
    WordMania(Node& parent, AppShell& appShell);

private:
    void addButtons();
    void startLevel();
    void typeLetter(WordTile& tile);
    void eraseLast();
    void eraseAll();
    void showWord();
    void submitWord();
    void useTile(WordTile& tile);
    void refreshLetters();
    void showCounts();
    void countdown();
    void pauseGame();

    ChosenWord word;
    Card& backdrop;
    Clock& clock;
    Label& tfLevel;
    Label& tfCombo;
    Label& tfCount;
    WordLine& wordLine;
    Button& btnSubmit;
    FlashTag& info;
    Button& btnRefresh;
    /// Holds the level's tiles and its clock's timer.
    Ref<Node> board;
    Ref<Node> banner;
    Ref<Node> mcEnd;

    std::vector<WordTile*> letters;
    std::set<std::string> foundWords;
    int level = 1;
    int refreshes;
    Seconds origLimit;
};

} // namespace quorbix
