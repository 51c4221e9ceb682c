// The small wanderer who crosses bridges and climbs rocks. He faces right, and his feet are at the foot of the box.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

class Hiker : public Node {
public:
    enum class Stance { Standing, Striding, Reaching };

    /// The proportions that he is drawn in.
    static constexpr Size figure{36, 52};

    Hiker(Node& parent, std::string name, Rect box);

    void setStance(Stance next);

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override { return bounds(); }

private:
    Stance stance = Stance::Standing;
};

} // namespace quorbix
