// The picture of a help page in which a finger draws a word through the letters, over and over.
#pragma once

#include "stage/node.hpp"

namespace quorbix {

void addDragDemo(Node& frame);

} // namespace quorbix
