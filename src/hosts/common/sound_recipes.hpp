// What each sound of the library is made of.
#pragma once

#include "hosts/common/synth.hpp"
#include "platform/sound.hpp"

namespace quorbix {

Recipe recipeOf(Sound sound);

} // namespace quorbix
