// Cards with a caption: buttons, and the pills that show a number.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

struct ButtonStyle {
    CardStyle card;
    Color ink = theme::ink;
    double textSize = 18;

    constexpr ButtonStyle sized(double size) const { return {card, ink, size}; }
    constexpr ButtonStyle inked(Color color) const { return {card, color, textSize}; }
    constexpr ButtonStyle withInset(double rim) const { return {card.withInset(rim), ink, textSize}; }
};

namespace buttons {
/// The main action; one to a screen.
inline constexpr ButtonStyle primary{{theme::action, theme::cardCorner, 4, theme::actionLip}, theme::ink, 22};
inline constexpr ButtonStyle plain{CardStyle::raised()};
inline constexpr ButtonStyle right{CardStyle::raised(theme::right), theme::white};
inline constexpr ButtonStyle wrong{CardStyle::raised(theme::wrong), theme::white};
/// These three are for coloured backdrops.
inline constexpr ButtonStyle glass{CardStyle::flat(theme::glass, 14), theme::white};
inline constexpr ButtonStyle outlined{{.fill = {}, .outline = theme::white.faded(0.5)}, theme::white};
inline constexpr ButtonStyle pill{CardStyle::flat(theme::well, theme::pillCorner), theme::white, 19};
/// A small yellow tag, as for a question's number.
inline constexpr ButtonStyle badge{CardStyle::flat(theme::action, theme::pillCorner), theme::ink, 14};
/// An icon with no card around it.
inline constexpr ButtonStyle bare{CardStyle::flat({}, 14), theme::mutedInk};
} // namespace buttons

/// When a control acts: as the finger goes down on it, which is the rule, or as it comes up on it.
enum class Acts { OnPress, OnRelease };
void actOn(Node& control, Acts when, Action action);

/// A text, an icon, or an icon before a text. It acts once it is given `onPress` or `onRelease`.
class Button : public Card {
public:
    Button(Node& parent, std::string name, Rect box, ButtonStyle style, std::string text, Icon icon = {});
    Button(Node& parent, std::string name, Rect box, ButtonStyle style, Icon icon)
        : Button{parent, std::move(name), box, style, {}, icon} {}

    const std::string& text() const { return label.text(); }
    void setText(std::string text);
    void setIcon(Icon icon);
    void setStyle(ButtonStyle next);
    /// Puts the icon above the text.
    void stackCaption();
    /// The caption's node is called "label" until it is named.
    void nameCaption(std::string name) { label.setName(std::move(name)); }

    /// A disabled button is half seen and takes no touches.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }

    Description describe() const override;

protected:
    void resized() override { arrange(); }

private:
    void arrange();

    ButtonStyle look;
    IconView& iconView;
    Label& label;
    bool hasIcon;
    bool stacked = false;
    bool enabled = true;
};

/// A value on show, such as the score. The text's node bears the name, and the pill's own is "pill".
class Pill : public Button {
public:
    Pill(Node& parent, std::string name, Rect box, Icon icon = {}, ButtonStyle style = buttons::pill);

    void setNumber(std::int64_t number) { setText(std::to_string(number)); }
};

/// An on-off switch with its caption; its look is "on" or "off".
class Switch : public Card {
public:
    Switch(Node& parent, std::string name, Rect box, std::string text, Icon icon, Color accent, bool isOn);

    /// The switch turns, once for each touch, before the handler hears of it.
    void onChange(std::function<void(bool on)> handler, Acts when = Acts::OnPress);

private:
    void showState(Millis time);

    Color onColor;
    Card& track;
    Card& knob;
    bool on;
};

} // namespace quorbix
