/*
 * Lays filled hearts over faint outlines and shows as many as there are lives. The constructor, a
 * lost life and a change of warning all go through setLives, which sets the whole row anew from
 * count and warns.
 */
#include "ui/lives_row.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"

namespace quorbix {

LivesRow::LivesRow(Node& parent, int hearts, Rect box, int firstNumber)
    : Node{parent, "mcLives", box}, extraLives{add<Label>("tf_extralives", Rect{}, "", TextStyle{16, theme::white})} {
    int number = firstNumber;
    for (const Rect place : centredRow(hearts, {box.height, box.height}, bounds(), 2)) {
        add<IconView>("outline", place, Icon{"favorite_border"}, theme::white.faded(0.4));
        icons.push_back(&add<IconView>("l" + std::to_string(number++), place, Icon{"favorite"}, theme::heart));
        // Set again for each heart, so the label ends up just right of the last one.
        extraLives.setBox({place.right(), 0, 34, box.height});
    }
    setLives(hearts);
}

void LivesRow::setLives(int lives) {
    count = std::max(lives, 0);
    const int hearts = static_cast<int>(icons.size());
    for (int i = 0; i < hearts; ++i) icons[i]->setVisible(i < count);
    // Hearts vanish from the right, so the first is the one that breaks.
    icons.front()->setIcon({warns && count == 1 ? "heart_broken" : "favorite"});
    extraLives.setText(count > hearts ? "+" + std::to_string(count - hearts) : "");
}

bool LivesRow::decreaseLife() {
    setLives(count - 1);
    shake(*this);
    return count > 0;
}

void LivesRow::setWarning(bool on) {
    warns = on;
    setLives(count);
}

} // namespace quorbix
