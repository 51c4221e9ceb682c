/*
 * Builds cards that answer a touch: a caption with an optional icon, and a switch whose knob
 * slides along a track. Each change to a button's text, icon, style or stacking stores the new
 * value and then runs arrange(), which works out the child boxes afresh. A switch keeps its state
 * in one flag, from which showState() derives the look, the track's colour and the knob's place.
 */
#include "ui/button.hpp"

namespace quorbix {

void actOn(Node& control, Acts when, Action action) {
    when == Acts::OnPress ? control.onPress(std::move(action)) : control.onRelease(std::move(action));
}

Button::Button(Node& parent, std::string name, Rect box, ButtonStyle style, std::string text, Icon icon)
    : Card{parent, std::move(name), box, style.card}, look{style}, iconView{add<IconView>("icon", Rect{}, icon,
                                                                                          style.ink)},
      label{add<Label>("label", Rect{}, std::move(text))}, hasIcon{!icon.name.empty()} {
    setStyle(style);
}

void Button::setText(std::string text) {
    label.setText(std::move(text));
    arrange();
}

void Button::setIcon(Icon icon) {
    iconView.setIcon(icon);
    hasIcon = !icon.name.empty();
    arrange();
}

void Button::setStyle(ButtonStyle next) {
    look = next;
    setCardStyle(look.card);
    iconView.setColor(look.ink);
    label.setStyle({.size = look.textSize, .color = look.ink, .wraps = true});
    arrange();
}

void Button::stackCaption() {
    stacked = true;
    arrange();
}

void Button::setEnabled(bool on) {
    enabled = on;
    setAlpha(on ? 1 : 0.5);
    setTouchable(on);
}

// Settles one of four layouts: text alone, icon alone, icon above text, or icon before text. The
// side padding is a twelfth of the face, up to 10, so a face 96 wide gets 8.
void Button::arrange() {
    constexpr Size loneIcon{26, 26};
    const Rect room = face().inset(std::min(10.0, face().width / 12), 3);
    iconView.setVisible(hasIcon);
    if (!hasIcon) return label.setBox(room);
    if (label.text().empty()) return iconView.setBox(room.centred(loneIcon));

    if (stacked) {
        // With text of size 18 the block is 26 + 18 + 8 = 52 high: 26 for the icon, 20 for the
        // text and 6 between them.
        const Rect block = room.centred({room.width, loneIcon.height + look.textSize + 8});
        iconView.setBox(block.topPart(loneIcon.height));
        label.setBox(block.bottomPart(look.textSize + 2));
        return;
    }
    const double side = look.textSize * 1.15;
    const double indent = side * 1.25;
    // The label needs its box first, because textBox() measures the text within it. The text
    // starts `indent` further right than the icon does, so the two stay together: at size 18 the
    // icon is 20.7 wide and the gap about 5.2.
    label.setBox(room.rightPart(room.width - indent));
    iconView.setBox({room.x + label.textBox().x, room.centre().y - side / 2, side, side});
}

Description Button::describe() const {
    Description description = label.text().empty() ? Description{} : label.describe();
    description.look = Card::describe().look;
    return description;
}

Pill::Pill(Node& parent, std::string name, Rect box, Icon icon, ButtonStyle style)
    : Button{parent, "pill", box, style, icon} {
    nameCaption(std::move(name));
}

namespace {
constexpr Size trackSize{38, 22};
constexpr double knobRim = 3;
constexpr double knobSide = trackSize.height - 2 * knobRim;
} // namespace

Switch::Switch(Node& parent, std::string name, Rect box, std::string text, Icon icon, Color accent, bool isOn)
    : Card{parent, std::move(name), box}, onColor{accent},
      track{add<Card>("track", face().rightPart(trackSize.width + 28).centred(trackSize))},
      knob{track.add<Card>("knob", Rect{knobRim, knobRim, knobSide, knobSide},
                           CardStyle::flat(theme::white, theme::pillCorner))},
      on{isOn} {
    constexpr double textLeft = 46;
    add<IconView>("icon", face().leftPart(52).centred({22, 22}), icon, accent);
    add<Label>("label", Rect{textLeft, 0, track.box().x - textLeft - 6, face().height}, std::move(text),
               TextStyle{.size = 16, .align = Align::Left, .wraps = true});
    showState(0ms);
}

void Switch::onChange(std::function<void(bool)> handler, Acts when) {
    actOn(*this, when, [this, handler = std::move(handler)] {
        on = !on;
        showState(150ms);
        handler(on);
    });
}

void Switch::showState(Millis time) {
    setLook(on ? "on" : "off");
    track.setCardStyle(CardStyle::flat(on ? onColor : theme::mutedInk.lighter(0.3), theme::pillCorner));
    // The knob lies in the track's own space. Off, it rests at x = 3; on, at 38 - 3 - 16 = 19,
    // which leaves the same rim on either side.
    const Point place{on ? trackSize.width - knobRim - knobSide : knobRim, knobRim};
    if (time > 0ms) return knob.tween({.position = place}, time);
    knob.setPosition(place);
}

} // namespace quorbix
