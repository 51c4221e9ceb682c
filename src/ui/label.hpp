// Text in a box: centred from top to bottom, and made smaller until it fits.
#pragma once

#include "stage/node.hpp"
#include "ui/theme.hpp"

namespace quorbix {

struct TextStyle {
    double size = 18;
    Color color = theme::ink;
    Align align = Align::Centre;
    Weight weight = Weight::ExtraBold;
    bool wraps = false;

    /// Running text: lighter, and in as many lines as it needs.
    static constexpr TextStyle sentence(double size, Color color = theme::ink, Align align = Align::Centre) {
        return {size, color, align, Weight::SemiBold, true};
    }
};

/// The width of one line of text, for boxes that are cut to their text.
double textWidth(const Node& anyNode, std::string_view text, Font font);

class Label : public Node {
public:
    Label(Node& parent, std::string name, Rect box, std::string text = {}, TextStyle style = {});

    const std::string& text() const { return content; }
    void setText(std::string text, std::vector<ColorSpan> spans = {});
    void setNumber(std::int64_t number) { setText(std::to_string(number)); }

    const TextStyle& style() const { return textStyle; }
    void setStyle(TextStyle style);
    void setColor(Color color);
    void setStruckOut(bool struck);

    /// Where the text lies within the label's bounds.
    Rect textBox() const;

    Description describe() const override;

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override;
    void resized() override { invalidate(); }

private:
    const TextLayout& layout() const;
    void invalidate();

    std::string content;
    std::vector<ColorSpan> colorSpans;
    TextStyle textStyle;
    bool struckOut = false;

    // Set when first needed: many texts change several times between two frames.
    mutable std::shared_ptr<const TextLayout> fitted;
    mutable double fittedSize = 0;
};

} // namespace quorbix
