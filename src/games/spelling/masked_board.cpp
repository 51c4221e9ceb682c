/*
 * Shows a word under a mask and prices it by how far that mask is open. The mask's state is the
 * one source: reveal() moves it on, and showStep() rewrites both the step counter and the worth
 * from it. uncover() ends the play on the board, because canReveal() is false once the mask is
 * hidden.
 */
#include "games/spelling/masked_board.hpp"

#include "games/spelling/spelling_widgets.hpp"
#include "ui/effects.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Score fullWorth = 60;
constexpr Score stepCost = 10;
constexpr int jitterFrames = 10;
constexpr int jitterReach = 5;

constexpr Size maskSize{344, 72};
constexpr Size tagSize{112, 30};
constexpr ButtonStyle tagStyle{CardStyle::flat(theme::paper, theme::pillCorner), theme::ink, 16};

} // namespace

MaskedBoard::MaskedBoard(Node& parent, Rect box, std::string hiddenWord)
    : Card{parent, "b", box}, wordView{add("mcWord", face().centred(maskSize))
                                           .add<Label>("tf_word", Rect{8, 0, maskSize.width - 16, maskSize.height},
                                                       std::move(hiddenWord), TextStyle{64})},
      mask{add<WordMask>(face().centred(maskSize), random())}, info{add<Label>(
                                                                   "info", face().inset(12).bottomPart(44),
                                                                   "Tap here to uncover more.",
                                                                   TextStyle::sentence(17, theme::mutedInk))},
      stepView{add<Label>("tf_step", face().inset(20, 14).topPart(tagSize.height).leftPart(tagSize.width), "",
                          TextStyle{16, theme::mutedInk, Align::Left})},
      worthView{addCaptionedNumber(*this, "tf_current",
                                   face().inset(12, 14).topPart(tagSize.height).rightPart(tagSize.width), "WORTH",
                                   tagStyle)} {
    showStep();
}

// State 1 is worth the full 60 and state 4 is worth 30. Nothing stops the sum at zero, so
// WordMask::lastState has to stay below 7 for a word to be worth something.
Score MaskedBoard::worth() const { return fullWorth - stepCost * (mask.state() - 1); }

// Opens the mask without asking canReveal(), which is left to the caller.
void MaskedBoard::reveal() {
    mask.openFurther();
    showStep();
    pop(worthView);
    jitter();
    if (!canReveal()) info.setText("That is all you get to see.");
}

void MaskedBoard::uncover(std::string caption) {
    mask.hide();
    // The number sits inside its captioned tag, so hiding the parent takes the caption away too.
    worthView.parent()->hide();
    info.setText(std::move(caption));
}

void MaskedBoard::showStep() {
    stepView.setText(fmt::format("{}/{}", mask.state(), WordMask::lastState));
    worthView.setNumber(worth());
}

void MaskedBoard::jitter() {
    wordView.animate(jitterFrames * frameTime, [this](double share) {
        // The reach holds at 5 for the first half, then falls evenly to 0, which leaves the word
        // back in its place at the end.
        const double reach = std::min<double>(jitterReach, jitterFrames * (1 - share));
        wordView.setOffset(Point{effectsRandom().unit() - 0.5, effectsRandom().unit() - 0.5} * reach);
    });
}

} // namespace quorbix
