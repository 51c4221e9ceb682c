#include "hosts/common/mixer.hpp"

#include "hosts/common/sound_recipes.hpp"

#include <algorithm>
#include <cmath>

namespace quorbix {
namespace {

constexpr std::size_t maxVoices = 32;

/// A level that jumps is heard as a click, so each change takes 5 ms.
constexpr float glidePerSample = 1.0F / samplesIn(5ms, Mixer::sampleRate);

constexpr float limiterThreshold = 0.8F;
constexpr float limiterAttack = 1.0F / samplesIn(1ms, Mixer::sampleRate);
constexpr float limiterRelease = 1.0F / samplesIn(120ms, Mixer::sampleRate);

float glide(float level, float target) { return std::clamp(target, level - glidePerSample, level + glidePerSample); }

/// Turns `gain` down quickly under a loud mix and lets it recover slowly. What slips through is rounded off.
float limit(float sample, float& gain) {
    const float wanted = limiterThreshold / std::max(std::abs(sample), limiterThreshold);
    gain += (wanted - gain) * (wanted < gain ? limiterAttack : limiterRelease);

    const float excess = std::abs(sample * gain) - limiterThreshold;
    if (excess <= 0) return sample * gain;
    constexpr float headroom = 1 - limiterThreshold;
    return std::copysign(limiterThreshold + headroom * excess / (excess + headroom), sample);
}

} // namespace

bool Mixer::Voice::hasEnded() const { return position >= samples.size() || (stopped && fade == 0); }

float Mixer::Voice::nextSample() {
    if (hasEnded()) return 0;
    fade = glide(fade, stopped ? 0 : 1);
    const float sample = samples[position] * volume * fade;
    if (++position == samples.size() && loopsLeft > 0) {
        --loopsLeft;
        position = 0;
    }
    return sample;
}

void Mixer::play(Sound sound, double volume, int loops, Millis start) {
    // Synthesis comes before the lock, so that the device never waits for it.
    const Voice voice{.sound = sound,
                      .samples = samplesOf(sound),
                      .position = samplesIn(std::max(start, 0ms), sampleRate),
                      .loopsLeft = loops,
                      .volume = static_cast<float>(volume),
                      .fade = start > 0ms ? 0.0F : 1.0F};

    const std::scoped_lock lock{mutex};
    if (voices.empty()) heardVolume = globalVolume;
    // The oldest voice gives way, but not a tune or an engine that is meant to go on.
    if (voices.size() == maxVoices) voices.erase(std::ranges::min_element(voices, {}, &Voice::loopsLeft));
    voices.push_back(voice);
}

void Mixer::stop(Sound sound) {
    const std::scoped_lock lock{mutex};
    for (Voice& voice : voices) {
        if (voice.sound == sound) voice.stopped = true;
    }
}

void Mixer::stopAll() {
    const std::scoped_lock lock{mutex};
    for (Voice& voice : voices) voice.stopped = true;
}

void Mixer::setGlobalVolume(double volume) {
    const std::scoped_lock lock{mutex};
    globalVolume = static_cast<float>(volume);
}

void Mixer::mix(std::span<float> out) {
    const std::scoped_lock lock{mutex};
    if (voices.empty()) {
        std::ranges::fill(out, 0.0F);
        limiterGain = 1;
        return;
    }
    for (float& sample : out) {
        float sum = 0;
        for (Voice& voice : voices) sum += voice.nextSample();
        heardVolume = glide(heardVolume, globalVolume);
        sample = limit(sum * heardVolume, limiterGain);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.hasEnded(); });
}

bool Mixer::isPlaying() const {
    const std::scoped_lock lock{mutex};
    return !voices.empty();
}

std::span<const float> Mixer::samplesOf(Sound sound) {
    std::vector<float>& samples = library[static_cast<std::size_t>(sound)];
    if (samples.empty()) samples = synthesise(recipeOf(sound), sampleRate);
    return samples;
}

} // namespace quorbix
