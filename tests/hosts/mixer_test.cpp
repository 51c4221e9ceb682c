/*
 * Renders sounds into sample buffers and judges them by length, loudness and smoothness, with no
 * audio device. record plays one sound on a fresh mixer until it ends, while listen takes a fixed
 * time from a mixer that a test keeps using.
 */
#include "hosts/common/mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace quorbix {
namespace {

using Samples = std::vector<float>;

Samples listen(Mixer& mixer, Millis time) {
    // Filled with ones so that a mix which adds to the buffer, or leaves part of it untouched,
    // shows up as a loud peak.
    Samples samples(time.count() * Mixer::sampleRate / 1000, 1.0F);
    mixer.mix(samples);
    return samples;
}

Samples record(Sound sound, double volume = 1, int loops = 0, Millis start = 0ms) {
    Mixer mixer;
    mixer.play(sound, volume, loops, start);
    Samples samples;
    // Mixing one sample at a time gives the exact length of the sound. The loop relies on the
    // sound ending, so loops must be small.
    for (float sample = 0; mixer.isPlaying(); samples.push_back(sample)) mixer.mix({&sample, 1});
    return samples;
}

// Yields 0 for no samples, as when a sound is started beyond its end.
float peak(std::span<const float> samples) {
    float most = 0;
    for (const float sample : samples) most = std::max(most, std::abs(sample));
    return most;
}

TEST(Mixer, EverySoundIsAudibleDistinctAndFreeOfClicks) {
    std::set<Samples> heard;
    for (const Sound sound : allSounds) {
        SCOPED_TRACE(soundName(sound));
        const Samples samples = record(sound);
        EXPECT_GT(peak(samples), 0.1);
        EXPECT_LT(peak(samples), 1.0 / 3);
        // Starting or ending far from zero would be heard as a click.
        EXPECT_LT(peak(std::span{samples}.first(2)), 0.005);
        EXPECT_LT(peak(std::span{samples}.last(2)), 0.005);
        // insert reports false if another sound produced the very same samples.
        EXPECT_TRUE(heard.insert(samples).second);
    }
}

TEST(Mixer, SoundsThatGamesStartPartWayAreStillHeard) {
    const std::pair<Sound, Millis> cases[] = {
        {Sound::clickSound, 20ms},  {Sound::combo, 60ms},   {Sound::ComboSound, 70ms}, {Sound::Closed, 100ms},
        {Sound::PlaceSound, 100ms}, {Sound::Motor2, 100ms}, {Sound::eraseSound, 150ms}};
    for (const auto& [sound, start] : cases) {
        SCOPED_TRACE(soundName(sound));
        const Samples rest = record(sound, 1, 0, start);
        EXPECT_GT(peak(rest), peak(record(sound)) / 3);
        // Entering in the middle of a wave would click as well, so a late start must also begin
        // near silence.
        EXPECT_LT(std::abs(rest.front()), 0.005);
    }
    EXPECT_EQ(peak(record(Sound::Tick, 1, 0, 5s)), 0);
}

TEST(Mixer, LoopsRepeatTheWholeSoundAfterAShortenedFirstRun) {
    // Two loops mean three runs. The first lacks its initial 10 ms, a hundredth of the sample
    // rate.
    EXPECT_EQ(record(Sound::Tick, 1, 2, 10ms).size(), 3 * record(Sound::Tick).size() - Mixer::sampleRate / 100);
}

TEST(Mixer, VoicesAddUpAndALoudMixIsLimitedNotClipped) {
    Mixer mixer;
    mixer.play(Sound::Ding, 0.5, 0, 0ms);
    mixer.play(Sound::Ding, 1.5, 0, 0ms);
    // Both voices start together, so their waves line up and the volumes 0.5 and 1.5 add up to 2.
    EXPECT_NEAR(peak(listen(mixer, 1s)), 2 * peak(record(Sound::Ding)), 1e-4);

    // Eight voices at volume 3 sum to 24 times the plain sound, far above the ceiling of 1.
    for (int i = 0; i < 8; ++i) mixer.play(Sound::Ding, 3, 0, 0ms);
    const Samples loud = listen(mixer, 200ms);
    EXPECT_LT(peak(loud), 1);
    // Cut off at the ceiling, a wave this loud would lie there most of the time.
    EXPECT_LT(std::ranges::count_if(loud, [](float sample) { return std::abs(sample) > 0.95; }), std::ssize(loud) / 20);
}

TEST(Mixer, MutingAndStoppingReachVoicesThatArePlaying) {
    Mixer mixer;
    const auto isHeard = [&] {
        // Skips the first 10 ms, so that a short fade after a change is not taken for the sound
        // itself.
        listen(mixer, 10ms);
        return peak(listen(mixer, 100ms)) > 0;
    };
    mixer.setGlobalVolume(0);
    mixer.play(Sound::Engine, 1, 999, 0ms);
    EXPECT_EQ(peak(listen(mixer, 100ms)), 0);
    mixer.setGlobalVolume(1);
    EXPECT_TRUE(isHeard());

    // Far more voices than are useful at once; making room for them must not cost the looping
    // engine its place.
    for (int i = 0; i < 100; ++i) mixer.play(Sound::Ding, 1, 0, 0ms);
    mixer.stop(Sound::Ding);
    EXPECT_TRUE(isHeard()) << "the engine outlasts a flood of other voices";

    mixer.stopAll();
    EXPECT_FALSE(isHeard());
    EXPECT_FALSE(mixer.isPlaying());
}

} // namespace
} // namespace quorbix
