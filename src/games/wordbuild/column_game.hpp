// What WORD GRAM and HIDDEN WORDS share: words tapped together from anywhere in six columns of blocks.
#pragma once

#include "games/wordbuild/block_columns.hpp"
#include "games/wordbuild/chosen_word.hpp"
#include "games/wordbuild/word_controls.hpp"
#include "games/wordbuild/word_line.hpp"

namespace quorbix {

class ColumnGame : public GameClip {
protected:
    static constexpr std::size_t longestWord = 10;

    struct Settings {
        WordRules word;
        double headroom;
        Rect submitBox;
    };

    ColumnGame(Node& parent, AppShell& appShell, const Settings& settings);

    void playClick() { playSound(Sound::clickSound, 1, 0, 20ms); }
    virtual void showWord();
    /// The word has been scored, and its blocks have left these columns.
    virtual void wordAccepted(const std::vector<int>& /*givers*/) {}

    ChosenWord word;
    Card& backdrop;
    WordLine& wordLine;
    BlockColumns& columns;

private:
    BlockColumns& addColumns(double headroom);
    void choose(WordTile& block);
    void submitWord();

    Label& submitHint;
    Button& btnSubmit;
};

} // namespace quorbix
