// Plays whatever is on the screen at random, knowing no rules.
#pragma once

#include "hosts/headless/headless_app.hpp"
#include "stage/random.hpp"

namespace quorbix {

class RandomPlayer {
public:
    RandomPlayer(HeadlessApp& played, std::uint32_t seed) : app{played}, random{seed} {}

    /// Enters the game and makes a few unhurried moves, keeping off exit, pause and their like. `look` is called
    /// before each, for as long as the round runs.
    void playCalmly(Game game, const std::function<void()>& look);

    /// One of everything that a person can do, sensible or not: taps, drags, keys, waits and losses of focus.
    void doAnything();

    /// Taps the exit where one can be reached, or else something else, and waits a moment.
    void seekExit();

private:
    Point anywhere();
    /// A place on a node that takes touches, or any place if there is none.
    Point onControl(bool isCalm);
    void drag();
    void pause(Millis longest);

    HeadlessApp& app;
    Random random;
};

} // namespace quorbix
