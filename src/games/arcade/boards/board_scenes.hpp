// The scenery behind the tile boards. Each fills the stage, and leaves its middle to the board.
#pragma once

#include "platform/painter.hpp"

namespace quorbix::board_scenes {

void funfair(Painter& painter, Rect stage);
void sweethearts(Painter& painter, Rect stage);
void jungle(Painter& painter, Rect stage);
void anthill(Painter& painter, Rect stage);
void winterNight(Painter& painter, Rect stage);
void seabed(Painter& painter, Rect stage);
void confetti(Painter& painter, Rect stage);
void mine(Painter& painter, Rect stage);

} // namespace quorbix::board_scenes
