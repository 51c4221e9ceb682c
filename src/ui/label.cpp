/*
 * Draws text at the first size tried that fits its box, and tells others where that text lies.
 * Changes to content, style or box drop the stored layout, and layout() makes it again when
 * painting, measuring or describing next needs it. `fittedSize` belongs to that layout, so it is
 * current only after layout() has run.
 */
#include "ui/label.hpp"

#include "stage/stage.hpp"

namespace quorbix {

double textWidth(const Node& anyNode, std::string_view text, Font font) {
    return anyNode.stage().typesetter().layOut(text, font, 0, Align::Left, {})->size().width;
}

Label::Label(Node& parent, std::string name, Rect box, std::string text, TextStyle style)
    : Node{parent, std::move(name), box}, content{std::move(text)}, textStyle{style} {}

void Label::setText(std::string text, std::vector<ColorSpan> spans) {
    if (text == content && spans.empty() && colorSpans.empty()) return;
    content = std::move(text);
    colorSpans = std::move(spans);
    invalidate();
}

void Label::setStyle(TextStyle style) {
    textStyle = style;
    invalidate();
}

void Label::setColor(Color color) {
    // Colour is given at painting and is no part of the layout, so the fit stays valid.
    textStyle.color = color;
    repaint();
}

void Label::setStruckOut(bool struck) {
    struckOut = struck;
    repaint();
}

void Label::invalidate() {
    fitted.reset();
    repaint();
}

const TextLayout& Label::layout() const {
    constexpr double leastSize = 4;
    if (fitted) return *fitted;

    const Size room = bounds().size();
    for (fittedSize = textStyle.size;;) {
        fitted = stage().typesetter().layOut(content, {fittedSize, textStyle.weight}, textStyle.wraps ? room.width : 0,
                                             textStyle.align, colorSpans);
        const Size size = fitted->size();
        // The spacing above the first line and below the last holds no ink.
        const double inkHeight = size.height - (TextLayout::lineSpacing - 1) * fittedSize;
        if ((size.width <= room.width + 0.01 && inkHeight <= room.height + 0.01) || fittedSize <= leastSize) break;

        // Each round drops the size by at least 1, so the loop ends at 4 at the latest, whether
        // the text fits or not. A single line that is too wide jumps ahead: size 18 at width 150
        // in a room of 100 goes straight to 12. Wrapped text goes down one at a time.
        const bool isTooWide = !textStyle.wraps && size.width > room.width;
        const double estimate = isTooWide ? std::floor(fittedSize * room.width / size.width) : fittedSize;
        fittedSize = std::max(leastSize, std::min(estimate, fittedSize - 1));
    }
    return *fitted;
}

Rect Label::textBox() const {
    Rect place = bounds().centred(layout().size());
    if (textStyle.align == Align::Left) place.x = 0;
    if (textStyle.align == Align::Right) place.x = bounds().width - place.width;
    return place;
}

Rect Label::inkBounds() const { return content.empty() ? Rect{} : textBox().inset(-fittedSize / 4); }

void Label::paint(Painter& painter) const {
    if (content.empty()) return;
    const Rect place = textBox();
    painter.drawText(layout(), place.origin(), textStyle.color);
    if (struckOut) painter.fillRect(place.centred({place.width + 2, fittedSize / 9}), 0, textStyle.color);
}

Description Label::describe() const {
    layout();
    Description description = Node::describe();
    description.text = content;
    description.textSize = fittedSize;
    // Text that is small by its own style does not count as cut until it has shrunk below that
    // size.
    description.cut = !content.empty() && fittedSize < std::min(theme::smallestText, textStyle.size);
    return description;
}

} // namespace quorbix
