// Mixes the sounds that are playing into one stream of samples.
#pragma once

#include "platform/audio.hpp"

#include <array>
#include <mutex>
#include <span>
#include <vector>

namespace quorbix {

/// `mix` may be called from the audio device's thread while one other thread calls the rest.
class Mixer final : public Audio {
public:
    static constexpr int sampleRate = 44100;

    void play(Sound sound, double volume, int loops, Millis start) override;
    void stop(Sound sound) override;
    void stopAll() override;
    void setGlobalVolume(double volume) override;

    /// Overwrites `out` with the next mono samples, each between -1 and 1.
    void mix(std::span<float> out);

    /// False once every voice has ended, so that a host may pause its device.
    bool isPlaying() const;

private:
    struct Voice {
        Sound sound;
        std::span<const float> samples;
        std::size_t position = 0;
        int loopsLeft = 0;
        float volume = 1;
        float fade = 1; ///< glides to 1 after a start in mid-sound, and to 0 after a stop
        bool stopped = false;

        bool hasEnded() const;
        float nextSample();
    };

    std::span<const float> samplesOf(Sound sound);

    /// Each is synthesised when it is first played, and never changes after.
    std::array<std::vector<float>, soundCount> library;

    mutable std::mutex mutex; ///< guards all below
    std::vector<Voice> voices;
    float globalVolume = 1;
    float heardVolume = 1; ///< glides to `globalVolume`
    float limiterGain = 1;
};

} // namespace quorbix
