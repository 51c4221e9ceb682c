// A round of the letter board in the saved-rounds store.
#pragma once

#include "shell/game_clip.hpp"

namespace quorbix {

class SavedBoard {
public:
    struct Keys {
        std::string_view board;
        std::string_view score;
        std::string_view freshSave;
    };

    SavedBoard(GameClip& owner, Keys storeKeys) : values{owner.shell.savedGames.values}, game{owner}, keys{storeKeys} {}

    /// Relax, pass-and-play and challenges neither save nor resume.
    bool isInUse() const { return game.shell.isSoloRound() && !game.getRelax(); }
    /// 0 when there is no round to offer.
    Score score() const { return isInUse() ? std::max<Score>(values.number(keys.score), 0) : 0; }
    void discard();

    /// Adds "btnSave" if saving is in use. It stores the list that `board` gives with the score, and goes to the menu.
    void addButton(Rect box, std::function<StoreValue()> board);
    /// A round without points cannot be told from no round, so the button is off until it has some.
    void allowSaving(bool allowed);

    Store& values;

private:
    GameClip& game;
    Keys keys;
    Ref<Button> btnSave;
};

} // namespace quorbix
