// Turns a recipe of tones into samples.
#pragma once

#include "platform/time.hpp"

#include <vector>

namespace quorbix {

enum class Wave {
    Pure,  ///< a sine
    Bell,  ///< high overtones that fade before the note does
    Pluck, ///< warm, like a wooden bar
    Reed,  ///< hollow: odd overtones only
    Buzz,  ///< bright and rough
    Noise, ///< a band of noise around the pitch
};

/// One note, which rises from silence and dies away to silence.
struct Tone {
    Wave wave = Wave::Pure;
    Millis start{};
    Millis length{};
    double hertz = 0;
    double bend = 1;  ///< the pitch at the end, as a multiple of that at the start
    double level = 1; ///< beside the other tones of its recipe
    Millis attack = 4ms;
};

struct Recipe {
    double loudness = 1; ///< 0 to 1
    std::vector<Tone> tones;
};

/// The peak of a recipe of loudness 1. It leaves room to play a sound at three times its volume.
inline constexpr float fullPeak = 0.3F;

std::vector<float> synthesise(const Recipe& recipe, int sampleRate);

constexpr std::size_t samplesIn(Millis time, int sampleRate) {
    return static_cast<std::size_t>(time.count() * sampleRate / 1000);
}

} // namespace quorbix
