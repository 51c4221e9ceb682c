/*
 * Shows a row of hearts and their number, which is read back from the row after each loss so that
 * the two agree.
 */
#include "games/common/counted_lives.hpp"

namespace quorbix {

namespace {

Rect boxBeside(const Node& heart) { return {heart.box().right() + 6, 0, 30, top_bar::lives.height}; }

} // namespace

// There must be at least one heart, as the number is placed beside the last one.
CountedLives::CountedLives(Node& parent, int heartCount, int livesLeft)
    : Node{parent, "life", top_bar::lives}, hearts{add<LivesRow>(heartCount, bounds(), 1)},
      tfLives{add<Label>("tf_lives", boxBeside(hearts.heart(heartCount - 1)), std::to_string(livesLeft),
                         TextStyle{19, theme::white, Align::Left})} {
    hearts.setLives(livesLeft);
}

void CountedLives::loseLife() {
    hearts.decreaseLife();
    tfLives.setNumber(lives());
}

} // namespace quorbix
