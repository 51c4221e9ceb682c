// The bar in which copies of the chosen tiles line up. It pulses while a tap on it would submit the word.
#pragma once

#include "games/wordbuild/chosen_word.hpp"
#include "ui/button.hpp"

namespace quorbix {

class WordBar : public Card {
public:
    struct Settings {
        int slots;
        double slotWidth;
        double pulseScale;
    };

    WordBar(Node& parent, Point centre, Settings barSettings, const Action& onTap);

    /// The word may have gained one tile since it was last shown, or lost any number at its end.
    void show(const ChosenWord& word);

private:
    struct Slot {
        WordTile* tile;
        Button* combo;
    };

    void addSlot(const WordTile& chosen);
    void setAccepted(bool isAccepted);
    void pulse(bool swells);

    Settings settings;
    Label& prompt;
    Button& info;
    std::vector<Slot> slots;
};

} // namespace quorbix
