// The small pieces of screen that the word-building games have in common.
#pragma once

#include "shell/game_clip.hpp"
#include "ui/layout.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class ChosenWord;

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

/// A strip with the word on the left and its value on the right.
class WordLine : public Card {
public:
    static constexpr Rect standardBox = band(66, 54, 12);

    explicit WordLine(Node& parent, Rect box = standardBox);

    void show(const ChosenWord& word);
    void setWord(std::string text, std::vector<ColorSpan> colors = {});
    /// A prompt stays until a word takes its place.
    void setPrompt(std::string text) { prompt.setText(std::move(text)); }

    Label& tfWord;
    Label& tfCurrent;

private:
    Label& prompt;
};

/// A yellow tag that is hidden at rest.
class FlashTag : public Button {
public:
    FlashTag(Node& parent, std::string name, Point centre, double textSize = 24);

    /// Shows the text for a while.
    void flash(std::string text, Millis time = 800ms);
    /// Shows it until further notice.
    void hold(std::string text);
    void dismiss();

private:
    double size;
    Timer hiding;
};

/// A tag with "+20" that rises from a point of the host for a second.
Node& risePoints(Node& host, std::string name, Point from, Score points, double distance);
/// A copy of the label's text that glides to a pose and is gone, so that the label is free at once.
void sendOffCopy(Label& label, std::string name, const Pose& to, Millis time);
/// The curtain "efekt" that a game opens with. It lets touches pass.
void openCurtain(GameClip& game);

/// The dialog "dialogSave": "btn1" goes on with the saved round, and "btn2" begins a new one.
void offerSavedRound(GameClip& game, Score savedScore, const Action& resume, const Action& startAnew);

} // namespace quorbix
