// The levels of W-S 150 as pages of cards, under the game's total and its switches.
#pragma once

#include "games/wordsearch/ws150.hpp"

namespace quorbix {

class Ws150Menu final : public Node {
public:
    Ws150Menu(Node& parent, Ws150& holder);

private:
    void addSwitches();
    Button& addPageButton(std::string name, Rect box, Icon icon, int step);
    void initLevels();

    Ws150& game;
    Node& cards;
    Label& tfPage;
    Button& btnPrev;
    Button& btnNext;
};

} // namespace quorbix
