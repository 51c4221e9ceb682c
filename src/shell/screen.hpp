// What the shell shows in one of its states. It is made on entering the state, and ends on leaving it.
#pragma once

#include "shell/game.hpp"
#include "stage/node.hpp"

namespace quorbix {

class AppShell;

enum class State { Intro, Menu, HowTo, Game, Over, Multi };

class Screen : public Node {
public:
    Screen(Node& parent, std::string name, AppShell& appShell) : Node{parent, std::move(name)}, shell{appShell} {}

    /// Brings the button that sends the overall total up to date, on the screens that have one.
    virtual void checkTotal() {}

protected:
    AppShell& shell;
};

/// The leaderboard panel, as the shell sees it.
class ScorePanel : public Node {
public:
    using Node::Node;

    virtual void showBest(Score best, bool isNew) = 0;
};

} // namespace quorbix
