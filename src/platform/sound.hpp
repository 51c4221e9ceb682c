// The sounds of the library.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quorbix {

/// Case matters: `comboSound` and `ComboSound` are two sounds.
enum class Sound {
    bombSound,
    BonusSound,
    Broken_wrong,
    ChainSound,
    ChainSound2,
    Chalk,
    clickSound,
    ClickSoundWS,
    Closed,
    combo,
    comboSound,
    ComboSound,
    DieSound,
    Ding,
    endSound,
    Engine,
    eraseSound,
    EraseSound,
    explode,
    Found,
    HintSound,
    Hit,
    JokerSound2,
    konecSound,
    LevelSound,
    Motor2,
    Music16,
    PlaceSound,
    PopSound,
    RacingDied,
    StoneHit,
    StoneHitWS,
    SuccessSound,
    Tick,
    wrong,
    wrong51,
    WrongRabbit,
};

// Relies on WrongRabbit being the last enumerator and on none having a value set by hand. A sound
// added after it would be missing from this count and from allSounds.
inline constexpr std::size_t soundCount = static_cast<std::size_t>(Sound::WrongRabbit) + 1;

// Filled at compile time by casting each index, so the sound at index i is the one whose value is
// i.
inline constexpr std::array<Sound, soundCount> allSounds = [] {
    std::array<Sound, soundCount> sounds{};
    for (std::size_t i = 0; i < soundCount; ++i) sounds[i] = static_cast<Sound>(i);
    return sounds;
}();

/// As the enumerator is spelt.
std::string_view soundName(Sound sound);

} // namespace quorbix
