// A row of hearts with their number, "tf_lives", beside it.
#pragma once

#include "ui/lives_row.hpp"

namespace quorbix {

class CountedLives : public Node {
public:
    CountedLives(Node& parent, int heartCount, int livesLeft);

    int lives() const { return hearts.lives(); }
    /// Never below 0.
    void loseLife();
    /// The last heart looks like the others from now on.
    void dropWarning() { hearts.dropWarning(); }

private:
    LivesRow& hearts;
    Label& tfLives;
};

} // namespace quorbix
