// A platform to stand on. Its position is the middle of its upper edge.
#pragma once

#include "ui/shapes.hpp"

namespace quorbix {

class Ledge : public Node {
public:
    /// A pillar of rock, or an island that floats.
    enum class Kind { Pillar, Island };

    Ledge(Node& parent, std::string name, Kind kind, Rect body);

    /// In the parent's space.
    Rect body() const { return maska.box().moved(position()); }
    double width() const { return maska.box().width; }
    void setWidth(double width) { maska.setBox({-width / 2, 0, width, maska.box().height}); }

private:
    Node& maska;
};

} // namespace quorbix
