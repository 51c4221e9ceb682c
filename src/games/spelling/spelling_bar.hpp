// A bar, "scaler", that fills or runs out in its track.
#pragma once

#include "ui/shapes.hpp"

namespace quorbix {

class SpellingBar : public Card {
public:
    SpellingBar(Node& parent, Rect box);

    void setShare(double share) { bar.setBox(bounds().leftPart(bounds().width * share)); }
    void setColor(Color color) { bar.setCardStyle(CardStyle::flat(color, theme::pillCorner)); }

    void fill(Millis time, Action done) { run(0, 1, time, std::move(done)); }
    void runOut(Millis time, Action done) { run(1, 0, time, std::move(done)); }
    void stop() { motion.stop(); }
    /// While it runs.
    Millis timeLeft() const { return deadline - now(); }

private:
    void run(double from, double to, Millis time, Action done);

    Card& bar;
    Timer motion;
    Millis deadline{};
};

} // namespace quorbix
