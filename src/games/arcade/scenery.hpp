// What the outdoor games draw their scenes with.
#pragma once

#include "ui/button.hpp"

#include <span>

namespace quorbix::scenery {

void paintCloud(Painter& painter, Point centre, double width, Color color = theme::white);
void paintSun(Painter& painter, Point centre, double radius, Color color);
/// A peak that is twice as wide as it is high, down to the line `foot`, with a cap of snow.
void paintMountain(Painter& painter, Point peak, double foot, Color color);
/// Short strokes of light on the water within the box.
void paintRipples(Painter& painter, Rect water, int count);

/// Where a thing of a backdrop that repeats every `period` units comes to lie, from `first` on.
double wrapped(double place, double period, double first);

/// A sentence on a dark strip that tells the game's move. It lets touches pass.
Button& addHint(Node& parent, std::string name, Rect box, std::string text);

} // namespace quorbix::scenery
