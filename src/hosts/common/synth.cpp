#include "hosts/common/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace quorbix {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

/// A wave whose pitch may change from sample to sample.
class Oscillator {
public:
    explicit Oscillator(Wave shape) : wave{shape} {}

    /// `step` is the pitch in radians a sample; `brightness`, from 1 down to 0, scales the overtones that fade.
    double next(double step, double brightness) {
        phase += step;
        if (phase > fullTurn) phase -= fullTurn;

        switch (wave) {
        case Wave::Pure: return harmonic(1);
        case Wave::Bell: return harmonic(1) + brightness * (0.35 * harmonic(2) + 0.15 * brightness * harmonic(4));
        case Wave::Pluck: return harmonic(1) + brightness * (0.5 * harmonic(2) + 0.25 * harmonic(3));
        case Wave::Reed: return harmonic(1) + 0.3 * harmonic(3) + 0.12 * harmonic(5);
        case Wave::Buzz: return harmonic(1) + 0.6 * harmonic(2) + 0.45 * harmonic(3) + 0.3 * harmonic(4);
        case Wave::Noise: return bandOfNoise(step);
        }
        return 0;
    }

private:
    double harmonic(int number) const { return std::sin(static_cast<float>(number * phase)); }

    /// White noise through a state-variable filter, which is stable up to about a sixth of the sample rate.
    double bandOfNoise(double step) {
        const double white = 2.0 * static_cast<double>(chance()) / std::minstd_rand::max() - 1;
        low += step * band;
        band += step * (white - low - 0.6 * band);
        // A low band is narrow, and would be faint.
        return band / std::sqrt(step);
    }

    Wave wave;
    double phase = 0;
    std::minstd_rand chance;
    double low = 0;
    double band = 0;
};

void render(const Tone& tone, int sampleRate, std::span<float> out) {
    const auto length = static_cast<double>(out.size());
    const auto attack = static_cast<double>(samplesIn(tone.attack, sampleRate));
    const double glide = std::pow(tone.bend, 1 / length);

    Oscillator oscillator{tone.wave};
    double step = fullTurn * tone.hertz / sampleRate;
    double age = 0;
    for (float& sample : out) {
        const double left = 1 - age / length;
        const double decay = left * left;
        sample += static_cast<float>(tone.level * std::min(1.0, age / attack) * decay * oscillator.next(step, decay));
        step *= glide;
        ++age;
    }
}

} // namespace

std::vector<float> synthesise(const Recipe& recipe, int sampleRate) {
    std::size_t length = 0;
    for (const Tone& tone : recipe.tones) length = std::max(length, samplesIn(tone.start + tone.length, sampleRate));

    std::vector<float> samples(length);
    for (const Tone& tone : recipe.tones) {
        render(tone, sampleRate,
               std::span{samples}.subspan(samplesIn(tone.start, sampleRate), samplesIn(tone.length, sampleRate)));
    }

    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    const auto gain = static_cast<float>(recipe.loudness * fullPeak / peak);
    for (float& sample : samples) sample *= gain;
    return samples;
}

} // namespace quorbix
