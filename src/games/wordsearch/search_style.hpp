// The colours, the click and the pause that the word searches have in common.
#pragma once

#include "shell/game_clip.hpp"

namespace quorbix {

/// From the last find to the end of a board.
inline constexpr Millis searchEndPause = 500ms;

/// The colours of what lies on a light or a dark background.
struct SearchPalette {
    Color paper;
    Color card;
    Color ink;
    Color mutedInk;

    constexpr ButtonStyle button() const { return {CardStyle::raised(card), ink, 16}; }
};

inline constexpr SearchPalette lightSearchPalette{theme::paper, theme::white, theme::ink, theme::mutedInk};
inline constexpr SearchPalette darkSearchPalette{Color{0x141D27}, Color{0x2A3948}, theme::white, Color{0xB4C1CC}};

/// The five colours that entries and rows take in turn.
constexpr Color searchTint(std::size_t index) {
    constexpr std::array tints{theme::blueTile, theme::yellowTile, theme::greenTile, theme::pinkTile, Color{0xD5C2FF}};
    return tints.at(index % tints.size());
}

inline void playSearchClick(GameClip& game) { game.playSound(Sound::ClickSoundWS, 0.5); }

} // namespace quorbix
