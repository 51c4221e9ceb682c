// Jitters a node about its place, a step a frame, less and less as the frames run out.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

/// A child of the node that it shakes.
class Shaker : public Node {
public:
    explicit Shaker(Node& parent) : Node{parent} {}

    /// While the node still shakes, the frames add up and the new amount holds.
    void shake(int time = 10, double amount = 30);

private:
    void step();

    Timer steps;
    int framesLeft = 0;
    double widest = 0;
};

} // namespace quorbix
