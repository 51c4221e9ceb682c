// Plays the sounds of the library.
#pragma once

#include "platform/sound.hpp"
#include "platform/time.hpp"

namespace quorbix {

class Audio {
public:
    virtual ~Audio() = default;

    /// `volume` runs from 0 to 3; the sound repeats `loops` times after its first run.
    virtual void play(Sound sound, double volume, int loops, Millis start) = 0;
    /// Ends every voice that plays this sound.
    virtual void stop(Sound sound) = 0;
    virtual void stopAll() = 0;
    /// Scales all voices, those that are playing included.
    virtual void setGlobalVolume(double volume) = 0;
};

} // namespace quorbix
