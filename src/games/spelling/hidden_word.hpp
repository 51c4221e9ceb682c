// HIDDEN WORD: the less of a masked word the player needs to see before typing it, the more it pays.
#pragma once

#include "games/common/deck.hpp"
#include "games/spelling/masked_board.hpp"
#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_widgets.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class HiddenWordGame final : public SpellingClip {
public:
    enum class Mode { TenWords, AgainstTheClock };

    HiddenWordGame(Node& parent, AppShell& appShell, Mode gameMode);

private:
    enum class Phase { InPlay, Closed, Ended };

    void addTyping();
    /// Between words and after the end the keys do nothing, and look it.
    void showKeysLive(bool live);
    void startClock();
    void showWord();
    void nextStep();
    void setAnswer(std::string text, bool clicks);
    void pressCheck();
    void checkMe();
    void giveUp();
    void takeLife();
    void closeWord(std::string caption);
    void countDown();
    void showEnd();
    bool isLastWord() const;

    const Mode mode;
    Deck<std::string> words;
    Pill& limitView;
    Card& livesButton;
    LivesRow& hearts;
    Card& answerField;
    Label& answer;
    VerdictMark& tick;
    Button& btnCheck;
    Ref<MaskedBoard> board;
    Ref<Node> keys;
    std::string typed;
    Phase phase = Phase::Closed;
    int current = 0; ///< the words shown so far
    Seconds limit;
};

} // namespace quorbix
