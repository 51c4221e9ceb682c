// The plain things that screens are made of: cards, pictures, icons and free drawings.
#pragma once

#include "stage/node.hpp"
#include "ui/theme.hpp"

namespace quorbix {

struct CardStyle {
    Fill fill = theme::white;
    Corners corners = theme::cardCorner;
    double lip = 0; ///< the height of the solid edge below the face
    Color lipColor = theme::paperLip;
    Color outline = transparent;
    double inset = 0; ///< the unpainted rim, which still takes touches

    static constexpr CardStyle flat(Fill fill, Corners corners = theme::cardCorner) { return {fill, corners}; }

    static constexpr CardStyle raised(Color color = theme::white, double corner = theme::cardCorner) {
        const bool isPale = color == theme::white || color == theme::tile;
        return {color, corner, 3, isPale ? theme::paperLip : color.darker(0.22)};
    }

    constexpr CardStyle withInset(double rim) const { return {fill, corners, lip, lipColor, outline, rim}; }
};

/// A rounded box. One that has a touch handler sinks under the finger, with all that stands on it.
class Card : public Node {
public:
    Card(Node& parent, std::string name, Rect box, CardStyle style = CardStyle::raised());

    const CardStyle& cardStyle() const { return style; }
    void setCardStyle(CardStyle next);
    /// The painted part, without rim and lip, as the children see it.
    Rect face() const;

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override { return bounds(); }
    void pressedChanged(bool down) override;

private:
    double sinking() const { return isDown ? std::max(style.lip - 1, 1.0) : 0; }

    CardStyle style;
    bool isDown = false;
};

/// An emoji, which is also its look. Sharp up to about 70 units.
class Picture : public Node {
public:
    Picture(Node& parent, std::string name, Rect box, std::string_view emoji);

    void setEmoji(std::string_view next);

protected:
    void paint(Painter& painter) const override { painter.drawEmoji(emoji, bounds()); }
    Rect inkBounds() const override { return bounds(); }

private:
    std::string emoji;
};

/// A glyph of the icon font, whose name is also its look.
class IconView : public Node {
public:
    IconView(Node& parent, std::string name, Rect box, Icon icon, Color color);

    void setIcon(Icon icon);
    void setColor(Color next);

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override { return bounds(); }

private:
    std::string iconName;
    Color color;
};

/// Scenery and lines: whatever a function paints within the node's bounds.
class Drawing : public Node {
public:
    using Draw = std::function<void(Painter&, Rect bounds)>;

    Drawing(Node& parent, std::string name, Rect box, Draw function)
        : Node{parent, std::move(name), box}, draw{std::move(function)} {}

    /// To be called when the function would paint something else.
    using Node::repaint;

protected:
    void paint(Painter& painter) const override { draw(painter, bounds()); }
    Rect inkBounds() const override { return bounds(); }

private:
    Draw draw;
};

/// Fills the parent with one colour or gradient.
Card& addBackdrop(Node& parent, Fill fill);
/// Fills the parent with paper, under a coloured head of this height.
Card& addHeader(Node& parent, Fill fill, double height);

} // namespace quorbix
