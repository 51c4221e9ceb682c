// Finds what has changed on the stage since the last frame, and paints it.
#pragma once

#include "platform/painter.hpp"

namespace quorbix {

class Node;

class Renderer {
public:
    void noteChange() { isStale = true; }
    void damage(Rect area);
    Rect takeDamage(Node& root);
    void paint(Node& root, Painter& painter, Rect area);

private:
    void refresh(Node& root);
    void measure(Node& node, const Transform& parentToStage, Rect window, bool ancestorChanged);
    static void draw(const Node& node, Painter& painter, const Transform& parentToStage, Rect area);

    Rect damaged = stageBox;
    bool isStale = true;
};

} // namespace quorbix
