// Plays the mixer through the sound device, or stays silent where there is none.
#pragma once

#include "hosts/common/mixer.hpp"
#include "hosts/desktop/pacer.hpp"

#include <cstdint>

namespace quorbix {

/// An open device keeps a thread busy even in silence, so it is opened by a sound and closed after a quiet while.
class Speaker final : public Audio {
public:
    ~Speaker() override;

    void play(Sound sound, double volume, int loops, Millis start) override;
    void stop(Sound sound) override { mixer.stop(sound); }
    void stopAll() override { mixer.stopAll(); }
    void setGlobalVolume(double volume) override { mixer.setGlobalVolume(volume); }

    /// Closes the device if it has been quiet for long enough. Tells when to ask again; nothing once it is closed.
    std::optional<WallClock::time_point> closeIfQuiet();

private:
    bool open();
    void close();

    Mixer mixer;
    std::uint32_t device = 0;
    bool isAbsent = false;
    WallClock::time_point closingTime;
};

} // namespace quorbix
