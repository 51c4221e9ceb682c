/*
 * Opens the sound device for the first sound and closes it after 15 quiet seconds. While it is
 * open, SDL pulls samples from the mixer through a callback, and the owner calls closeIfQuiet
 * again by the time it returns. A failed opening is remembered, and later sounds are dropped.
 */
#include "hosts/desktop/speaker.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace quorbix {
namespace {

constexpr Seconds quietTime = 15s;
constexpr Uint16 bufferSamples = 512;

void feed(void* mixer, Uint8* stream, int bytes) {
    // SDL gives the size in bytes: 2048 of them hold 512 samples.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

/// Discards what is written to stderr while it lives: ALSA prints a page of errors where there is no sound card.
class Hush {
public:
    // The member initialiser has already saved the real stderr when this body replaces it.
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(errors, STDERR_FILENO);
        close(errors);
    }

private:
    int errors = dup(STDERR_FILENO);
};

} // namespace

// The callback uses the mixer, so the device must close before the members are destroyed.
Speaker::~Speaker() { close(); }

void Speaker::play(Sound sound, double volume, int loops, Millis start) {
    if (!open()) return;
    mixer.play(sound, volume, loops, start);
    closingTime = WallClock::now() + quietTime;
}

std::optional<WallClock::time_point> Speaker::closeIfQuiet() {
    if (device == 0) return std::nullopt;
    // While something plays, the closing time keeps moving; otherwise a sound longer than
    // quietTime would be cut off.
    if (mixer.isPlaying()) closingTime = WallClock::now() + quietTime;
    if (WallClock::now() < closingTime) return closingTime;
    close();
    return std::nullopt;
}

bool Speaker::open() {
    if (device == 0 && !isAbsent) {
        const Hush hush;
        const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 1,
                                   .samples = bufferSamples,
                                   .callback = feed,
                                   .userdata = &mixer};
        if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        }
        // Looking for a device takes too long to do it for every sound.
        isAbsent = device == 0;
        // SDL opens a device paused.
        if (!isAbsent) SDL_PauseAudioDevice(device, 0);
    }
    return !isAbsent;
}

void Speaker::close() {
    if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
}

} // namespace quorbix
