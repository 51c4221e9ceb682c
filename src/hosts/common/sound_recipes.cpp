/*
 * Describes each sound as a loudness and a list of tones, which the synthesiser renders and adds
 * up. The small builders make lists of tones, and `+` joins them without moving them in time: a
 * tone's own start decides when it is heard, not its place in the list. The result is scaled to
 * the loudness at the end, so levels only weigh the tones of one recipe against each other. The
 * mixer asks for a recipe when it has no samples for the sound yet.
 */
#include "hosts/common/sound_recipes.hpp"

#include <cmath>

// Right rises and wrong falls. The tuned sounds keep to C major, so that they agree when they overlap.
// Some are started up to 150 ms in, and must still have something to say there.

namespace quorbix {
namespace {

using enum Wave;
using Tones = std::vector<Tone>;

/// Semitones above the A of 440 Hz.
// clang-format off
enum Note {
    // `hertz` doubles the pitch every 12 steps: A5 at 12 gives 880 Hz, and C4 at -9 about 261.6
    // Hz.
    F2 = -28, G2 = -26, A2 = -24,
    C3 = -21, E3 = -17, F3 = -16, G3 = -14, A3 = -12, B3 = -10,
    C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2,
    C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14,
    C6 = 15, D6 = 17, E6 = 19, G6 = 22, C7 = 27,
};
// clang-format on

double hertz(Note note) { return 440 * std::exp2(static_cast<int>(note) / 12.0); }

// `first` is a copy to append to, so a chain of `+` leaves its operands unchanged.
Tones operator+(Tones first, const Tones& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Notes `step` apart, each ringing for `length`. With no step they are a chord.
Tones run(Wave wave, std::initializer_list<Note> notes, Millis step, Millis length, Millis start = 0ms,
          double level = 1) {
    Tones tones;
    // Only the start moves on, so notes longer than the step overlap: two notes 55 ms apart and
    // 150 ms long last 205 ms together.
    for (const Note note : notes) {
        tones.push_back({wave, start, length, hertz(note), 1, level});
        start += step;
    }
    return tones;
}

/// Something hard is struck: a falling thump under a short rasp.
Tones knock(double pitch, Millis length, Millis start = 0ms, double level = 1) {
    // The fifth value is the bend, the factor the pitch has reached by the end: a knock at 440 Hz
    // sinks to 264 Hz. The rasp lies at four times the pitch, and the filter behind Noise is
    // stable only up to about a sixth of the sample rate, so very high pitches do not fit here.
    return {{Pluck, start, length, pitch, 0.6, level, 2ms}, {Noise, start, length / 3, pitch * 4, 0.7, level / 3, 2ms}};
}

/// An even putter, which can be repeated without a seam.
Tones engine() {
    // The number of tones so far gives the next start: 0, 40, up to 280 ms. Each stroke swells
    // from silence and dies away before the next, so the end at 320 ms meets the beginning without
    // a click.
    constexpr Millis stroke = 40ms;
    Tones tones;
    for (const double pitch : {112, 104, 109, 101, 113, 103, 108, 102})
        tones.push_back({Buzz, stroke * std::ssize(tones), stroke, pitch, 0.9, 1, 8ms});
    return tones;
}

/// Four calm bars, to be repeated behind a puzzle.
Tones tune() {
    // All three parts must end with the fourth bar, at 8000 ms, or the loop would come round late.
    // The last bell starts at 7000 ms and rings for 1000; a sixteenth would ring until 8500, so
    // the final bar has only three. The Pure part starts 250 ms late and its last note runs from
    // 7250 to 8000 ms.
    constexpr Millis beat = 500ms;
    constexpr Millis bar = 4 * beat;
    return run(Bell, {E5, G5, C6, G5, E5, A5, C6, A5, F5, A5, C6, A5, G5, B5, D6}, beat, 2 * beat, 0ms, 0.6) +
           run(Pure, {E4, G4, E4, A4, F4, A4, D4, G4}, 2 * beat, 3 * beat / 2, beat / 2, 0.4) +
           run(Pluck, {C3, A2, F2, G2}, bar, bar);
}

} // namespace

// There is no default label, so a compiler can warn about a sound without a recipe.
Recipe recipeOf(Sound sound) {
    switch (sound) {
    // Touches.
    case Sound::clickSound: return {0.6, {{Pluck, 0ms, 80ms, 720, 0.85}}};
    case Sound::ClickSoundWS: return {0.7, {{Pure, 0ms, 55ms, 950, 1.2, 1, 2ms}, {Noise, 0ms, 15ms, 2800, 1, 0.2}}};
    case Sound::ChainSound: return {0.6, run(Bell, {A5, D6}, 25ms, 90ms)};
    case Sound::ChainSound2: return {0.6, {{Pluck, 0ms, 110ms, 480, 1.5}}};
    case Sound::PlaceSound: return {0.8, knock(440, 70ms, 0ms, 0.6) + knock(330, 120ms, 100ms)};
    case Sound::PopSound: return {0.9, {{Pure, 0ms, 90ms, 320, 3.5, 1, 2ms}, {Noise, 0ms, 20ms, 1800, 1, 0.4}}};
    case Sound::eraseSound: return {0.6, {{Noise, 0ms, 150ms, 1300, 1.5, 0.6, 40ms}, {Noise, 150ms, 200ms, 2000, 0.4}}};
    case Sound::EraseSound: return {0.6, {{Noise, 0ms, 140ms, 2600, 0.4, 0.5, 20ms}, {Pure, 0ms, 130ms, 620, 0.55}}};
    case Sound::Chalk:
        // Three strokes with 20 ms of silence between them: 0 to 90, 110 to 180 and 200 to 380 ms.
        return {0.5, {{Noise, 0ms, 90ms, 3000, 1.2}, {Noise, 110ms, 70ms, 3600}, {Noise, 200ms, 180ms, 2800, 1.4}}};

    // Clocks and counts.
    case Sound::Tick: return {0.5, {{Reed, 0ms, 60ms, hertz(C6), 1, 1, 2ms}}};
    case Sound::LevelSound: return {0.7, {{Reed, 0ms, 220ms, hertz(E5)}}};

    // Right.
    case Sound::Ding: return {0.9, run(Bell, {B5}, 0ms, 110ms, 0ms, 0.6) + run(Bell, {E6}, 0ms, 520ms, 60ms)};
    case Sound::Found: return {0.8, run(Pure, {G5, C6}, 55ms, 150ms)};
    case Sound::ComboSound: return {0.6, run(Bell, {E5, G5, C6}, 70ms, 280ms)};
    case Sound::Closed: return {0.45, run(Pluck, {G4, D5, G5}, 50ms, 300ms)};
    case Sound::SuccessSound:
        // The chord enters at 240 ms, just where a fourth note of the run would fall.
        return {0.9, run(Pluck, {C5, E5, G5}, 80ms, 240ms) + run(Bell, {C6, E6}, 0ms, 520ms, 240ms)};
    case Sound::BonusSound: return {0.8, run(Bell, {G5, C6, E6, G6, C7}, 45ms, 240ms)};
    case Sound::HintSound: return {0.7, {{Pure, 0ms, 300ms, hertz(D5), 1, 1, 40ms}, {Bell, 130ms, 420ms, hertz(A5)}}};
    case Sound::JokerSound2:
        return {0.7, run(Pluck, {C5, D5, E5, G5, A5}, 35ms, 130ms) + Tones{{Noise, 0ms, 260ms, 900, 4, 0.3, 90ms}}};
    case Sound::konecSound:
        // The closing chord starts at 620 ms, while the last Reed note still sounds until 680, and
        // its notes enter 15 ms apart, so that it is rolled.
        return {1,
                run(Reed, {G4, C5, E5, G5, E5}, 120ms, 200ms) + run(Bell, {C5, E5, G5, C6}, 15ms, 950ms, 620ms, 0.6)};

    // Wrong.
    case Sound::wrong: return {0.7, run(Reed, {E4, C4}, 110ms, 210ms)};
    case Sound::wrong51: return {0.4, {{Reed, 0ms, 170ms, 260, 0.7}}};
    case Sound::Broken_wrong: return {0.7, run(Buzz, {B3, F3}, 90ms, 170ms)};
    case Sound::WrongRabbit: return {0.7, {{Pluck, 0ms, 160ms, 560, 0.6}, {Pluck, 130ms, 280ms, 400, 0.5}}};
    case Sound::combo: return {0.6, run(Pluck, {A4, F4}, 65ms, 170ms)};
    case Sound::comboSound: return {0.5, run(Pluck, {G4, E4, C4}, 90ms, 240ms)};
    case Sound::endSound:
        return {0.8, run(Bell, {G5, E5, D5}, 140ms, 300ms) + run(Bell, {C5, E4}, 0ms, 650ms, 420ms, 0.7)};
    // A long slide, from 880 Hz down to about 158 Hz.
    case Sound::DieSound: return {0.9, {{Reed, 0ms, 700ms, 880, 0.18}}};

    // Blows and breaks.
    case Sound::Hit: return {1, knock(190, 140ms)};
    case Sound::StoneHit: return {0.9, knock(260, 130ms) + knock(340, 90ms, 70ms, 0.5) + knock(220, 120ms, 130ms, 0.4)};
    case Sound::StoneHitWS: return {0.8, knock(620, 70ms) + knock(780, 70ms, 45ms, 0.7) + knock(930, 90ms, 90ms, 0.5)};
    case Sound::bombSound: return {1, {{Pluck, 0ms, 320ms, 170, 0.35}, {Noise, 0ms, 260ms, 600, 0.3, 0.6}}};
    case Sound::explode: return {1, {{Noise, 0ms, 450ms, 1600, 0.1}, {Pure, 0ms, 220ms, 130, 0.5, 0.7}}};

    // The racing car.
    case Sound::Motor2: return {0.7, {{Buzz, 0ms, 800ms, 85, 3.2, 1, 180ms}}};
    case Sound::Engine: return {0.35, engine()};
    case Sound::RacingDied:
        return {1, knock(150, 240ms) + Tones{{Noise, 0ms, 600ms, 2400, 0.2}, {Buzz, 80ms, 700ms, 220, 0.3, 0.5}}};

    case Sound::Music16: return {0.45, tune()};
    }
    return {};
}

} // namespace quorbix
