// A letter, a number or a short word on a raised tile, with its points in the corner if it has any.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class Tile : public Card {
public:
    /// The tile fills its box but for a thin rim, so the boxes of a grid can be used as they are.
    Tile(Node& parent, std::string name, Rect box, std::string text, Color color = theme::tile);

    const std::string& text() const { return letter.text(); }
    void setText(std::string text) { letter.setText(std::move(text)); }
    void setPoints(std::optional<int> points);
    /// The text turns white on a dark colour.
    void setColor(Color color);
    /// Holds until the next `setColor`.
    void setTextColor(Color color);

    Description describe() const override;

protected:
    void resized() override { arrange(); }

private:
    void arrange();

    Label& letter;
    Ref<Label> pointsLabel;
    Color textColor;
};

/// The hollow in which a tile of the same box would stand.
Card& addSocket(Node& parent, Rect box, Color color = theme::well);

} // namespace quorbix
