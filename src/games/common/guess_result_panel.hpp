// What takes the keys' place in a letter-guessing game once an item is over: how it ended, and the way on.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/button.hpp"

namespace quorbix {

class GuessResultPanel : public Card {
public:
    enum class Outcome { Solved, LastSolved, OutOfTime, OutOfLives };

    /// After which outcomes the panel has a certain part.
    struct Occasions {
        bool solved = false;
        bool lastSolved = false;
        bool failed = false;

        bool include(Outcome outcome) const;
    };

    struct Extras {
        Occasions stars;
        Occasions moreGames;
    };

    /// It has the name, the place and the look of `keys`.
    GuessResultPanel(Node& parent, const Card& keys, AppShell& shell, Outcome outcome, const Extras& extras);

    // One of the two is to be added, and given `onPress`.
    Button& addNext();
    Button& addSubmit(std::string caption);

private:
    void addStars();

    Rect mainButtonBox;
};

} // namespace quorbix
