// The picture on HIDDEN WORD's how-to page: a word under its mask, three taps later, and typed.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

void drawHiddenWordMove(Node& frame);

} // namespace quorbix
