// Letters in a ring, any of which may follow any other.
#pragma once

#include "games/wordbuild/board/word_tracer.hpp"

namespace quorbix {

/// The letters are "L1", "L2" and so on.
class LetterWheel final : public WordTracer {
public:
    LetterWheel(Node& parent, Rect box, GameClip& owner);

    /// Takes these letters in place of its own, in an order drawn by chance that does not give the word away.
    void setLetters(const std::string& word);
    void shuffle();
    void showWord(WordVerdict verdict);

private:
    std::optional<int> spotPressedAt(Point at) const override;
    std::optional<int> spotDraggedAt(Point at) const override;
    char letterOf(int spot) const override { return letters.at(static_cast<std::size_t>(spot)); }
    void letterAdded(int spot) override;
    void fingerMoved() override { line.repaint(); }

    std::optional<int> spotWithin(double reach, Point at) const;
    Point homeOf(int spot) const { return homes.at(static_cast<std::size_t>(spot)); }
    Drawing& addDiscAndLine();
    void drawHomes();
    void paintLine(Painter& painter) const;

    Drawing& line;
    Node& buttonLayer;
    std::string letters;
    std::vector<Point> homes;
    std::vector<Button*> discs;
    Color lineColor;
};

} // namespace quorbix
