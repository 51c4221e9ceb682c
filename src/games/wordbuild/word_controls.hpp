// The buttons that the word-building games have in common, and their places.
#pragma once

#include "shell/game_clip.hpp"
#include "ui/layout.hpp"

namespace quorbix {

/// The row of buttons at the foot of the stage.
namespace word_controls {
inline constexpr Rect row = band(648, 60, 12);
inline constexpr double toolWidth = 56;
inline constexpr double toolStep = toolWidth + 8;
inline constexpr Rect left = row.leftPart(toolWidth);
inline constexpr Rect right = row.rightPart(toolWidth);
inline constexpr Rect middle = row.inset(toolStep, 0);
} // namespace word_controls

Button& addSubmitButton(Node& parent, std::string name, Rect box = word_controls::middle);
/// Stands in the top bar, where a timed game has its clock.
Button& addFinishButton(Node& parent, std::string name);
Button& addToolButton(Node& parent, std::string name, Rect box, Icon icon, Action onPress);
/// Its look becomes "lit" or "unlit". An unlit button still takes touches.
void setLit(Button& button, bool isLit, double unlitAlpha = 0.5);

struct BackdropLook {
    Fill fill;
    Icon icon;
};

/// A button that steps the backdrop through the looks, and shows the icon of the present one.
Button& addBackdropSwitch(Node& parent, std::string name, Rect box, Card& backdrop,
                          std::span<const BackdropLook> looks);

/// The dialog "dialogSave": "btn1" goes on with the saved round, and "btn2" begins a new one.
void offerSavedRound(GameClip& game, Score savedScore, const Action& resume, const Action& startAnew);

} // namespace quorbix
