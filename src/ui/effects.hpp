// Decoration. None of it takes touches, delays input or draws from the game's generator, and it clears itself away.
#pragma once

#include "ui/shapes.hpp"

namespace quorbix {

/// "+25" in a tag that rises from a point of the host's space and fades.
void floatPoints(Node& host, Point from, std::int64_t points);
void floatText(Node& host, Point from, std::string text, Color color = theme::action);

/// A quick "no" from side to side.
void shake(Node& node);
/// Swells for a moment. For nodes that rest at scale 1.
void pop(Node& node);
/// Grows from small to scale 1.
void popIn(Node& node);
/// Shrinks, fades and is removed; it takes no touches and loses its name at once.
void vanish(Node& node, Millis time = 200ms);

/// Chips of a colour, or small copies of an emoji, that fly apart and fall.
void scatterDebris(Node& host, Point from, Color color, int count = 6);
void scatterDebris(Node& host, Point from, std::string_view emoji, int count = 4);

/// A short message near the foot of the host, named "notice". It replaces the one before it.
void showNotice(Node& host, std::string text);

/// The tick or cross that answers a move. Its look is "right" or "wrong", and it is hidden at rest.
class AnswerMark : public Card {
public:
    AnswerMark(Node& parent, Point centre, std::string name = "tick", double side = 52);

    void showRight() { flash(true); }
    void showWrong() { flash(false); }
    void flash(bool isRight);

private:
    IconView& sign;
    Timer fading;
};

} // namespace quorbix
