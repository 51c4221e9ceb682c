/*
 * Gives each sound a text name through a switch, one case for each enumerator.
 */
#include "platform/sound.hpp"

namespace quorbix {

// The names are string literals, so the returned view stays valid for the whole run of the
// program.
std::string_view soundName(Sound sound) {
    // Without a default label, compilers that check switches over enums can warn when a new sound
    // has no case here.
    switch (sound) {
    case Sound::bombSound: return "bombSound";
    case Sound::BonusSound: return "BonusSound";
    case Sound::Broken_wrong: return "Broken_wrong";
    case Sound::ChainSound: return "ChainSound";
    case Sound::ChainSound2: return "ChainSound2";
    case Sound::Chalk: return "Chalk";
    case Sound::clickSound: return "clickSound";
    case Sound::ClickSoundWS: return "ClickSoundWS";
    case Sound::Closed: return "Closed";
    case Sound::combo: return "combo";
    // Differs from the next name in its first letter alone, as eraseSound and EraseSound do, so a
    // lookup that ignores case would confuse them.
    case Sound::comboSound: return "comboSound";
    case Sound::ComboSound: return "ComboSound";
    case Sound::DieSound: return "DieSound";
    case Sound::Ding: return "Ding";
    case Sound::endSound: return "endSound";
    case Sound::Engine: return "Engine";
    case Sound::eraseSound: return "eraseSound";
    case Sound::EraseSound: return "EraseSound";
    case Sound::explode: return "explode";
    case Sound::Found: return "Found";
    case Sound::HintSound: return "HintSound";
    case Sound::Hit: return "Hit";
    case Sound::JokerSound2: return "JokerSound2";
    case Sound::konecSound: return "konecSound";
    case Sound::LevelSound: return "LevelSound";
    case Sound::Motor2: return "Motor2";
    case Sound::Music16: return "Music16";
    case Sound::PlaceSound: return "PlaceSound";
    case Sound::PopSound: return "PopSound";
    case Sound::RacingDied: return "RacingDied";
    case Sound::StoneHit: return "StoneHit";
    case Sound::StoneHitWS: return "StoneHitWS";
    case Sound::SuccessSound: return "SuccessSound";
    case Sound::Tick: return "Tick";
    case Sound::wrong: return "wrong";
    case Sound::wrong51: return "wrong51";
    case Sound::WrongRabbit: return "WrongRabbit";
    }
    // Reached only by a value outside the enumeration, such as a cast from soundCount; the name is
    // then empty.
    return {};
}

} // namespace quorbix
