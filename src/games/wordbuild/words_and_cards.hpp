// WORDS & CARDS and W&C TIME ATTACK: the levels, the saved level and the panels around the boards of cards.
#pragma once

#include "games/wordbuild/card_level.hpp"

namespace quorbix {

class WordsAndCards final : public GameClip {
public:
    enum class Mode {
        Levels,     ///< taller columns and a fresh clock at each level, which is saved when it is done
        TimeAttack, ///< like boards, one after another, on one clock
    };

    WordsAndCards(Node& parent, AppShell& appShell, Mode playedMode);

private:
    void showStartScreen();
    void startPlay();
    void dealLevel(Seconds time);
    void levelDone();
    void showCompleteDialog();
    void showPauseDialog();
    void saveLevel(int reached, Score points);
    /// The action of a button, with its click.
    Action clicked(Action action);

    Mode mode;
    Store& saves;
    int level = 1;
    Ref<Button> btnQuit;
    Ref<CardLevel> board;
};

} // namespace quorbix
