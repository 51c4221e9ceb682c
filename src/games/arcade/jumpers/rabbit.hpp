// The rabbit who leaps from island to island. It faces right, and its feet are at the foot of the box.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

class Rabbit : public Node {
public:
    /// `feet` is the point under the middle of its body.
    Rabbit(Node& parent, std::string name, Point feet);

    void sit();
    /// Stretches out along the way that it flies.
    void leap(Point velocity);

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override { return bounds(); }

private:
    bool isLeaping = false;
};

} // namespace quorbix
