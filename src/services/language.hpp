// The language of the games that exist in several, and the flag and buttons by which it is chosen.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/button.hpp"
#include "ui/layout.hpp"

namespace quorbix {

struct GameLanguage {
    int number = 1; ///< from 1, as it is stored
    std::string code;
    std::string name;
    std::string flag; ///< an emoji, if there is one
};

GameLanguage currentLang(AppShell& shell);

/// A random capital of the Russian alphabet.
std::string getLetterRuss(Random& random);

/// "btn1" to "btn22". A tap stores its language at once; the look of that one is "chosen".
class LanguageButtons : public Node {
public:
    /// Cells that are wide enough show the names beside the flags.
    LanguageButtons(Node& parent, AppShell& appShell, GridLayout grid, const Action& onChoice);

private:
    void initLang(int chosen);

    std::vector<Card*> cards;
};

/// "mcLang": shows the chosen language, whose code is its look. A tap opens the picker over the parent.
class LanguageFlag : public Card {
public:
    LanguageFlag(Node& parent, AppShell& appShell, Rect box, Action whenChosen = {});

private:
    void initFlag();
    void setLang();

    AppShell& shell;
    Action onChoice;
};

} // namespace quorbix
