// What goes out from the app to the world around it.
#pragma once

#include "platform/sound.hpp"
#include "platform/web.hpp"

#include <string>
#include <variant>

namespace quorbix {

struct SoundEvent {
    Sound sound;
    double volume = 1; ///< as heard: scaled by the global volume
    int loops = 0;

    bool operator==(const SoundEvent&) const = default;
};

struct LinkEvent {
    std::string url;
};

struct ShareEvent {
    std::string title;
    std::string text;
};

struct AdvertEvent {
    std::string call; ///< "start" or "load"
};

using Event = std::variant<SoundEvent, WebRequest, LinkEvent, ShareEvent, AdvertEvent>;

} // namespace quorbix
