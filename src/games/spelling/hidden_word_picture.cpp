/*
 * Draws a still picture of one move: the same masked word on two boards, the right one opened
 * three steps further, with a sample answer and its points below. addBoard() builds a board at
 * full size and scales it down, and drawHiddenWordMove() lays the pieces out in one fixed frame
 * that it fits to the space given.
 */
#include "games/spelling/hidden_word_picture.hpp"

#include "games/spelling/word_mask.hpp"
#include "ui/button.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr Size pictureSize{320, 120};
constexpr Size boardSize{136, 60};
constexpr Size maskSize{260, 72};
constexpr auto word = "PLANET";

void addBoard(Node& picture, Rect box, int taps) {
    auto& board = picture.add<Card>("board", box, CardStyle::raised(theme::white, 12));
    Node& view = board.add("view", board.face().centred(maskSize));
    view.setScale((box.width - 12) / maskSize.width);
    view.add<Label>("word", view.bounds(), word, TextStyle{64});
    // Both boards start from the same seed, so the right mask looks like the left one opened
    // further.
    Random sameEveryTime{1};
    auto& mask = view.add<WordMask>(view.bounds(), sameEveryTime);
    for (int tap = 0; tap < taps; ++tap) mask.openFurther();
}

} // namespace

void drawHiddenWordMove(Node& frame) {
    Node& picture = frame.add("pieces", frame.bounds().centred(pictureSize));
    // It only ever shrinks, and by height alone: 90 units of room give 90 / 120 = 0.75.
    picture.setScale(std::min(1.0, frame.bounds().inset(5).height / pictureSize.height));

    const Rect boards = picture.bounds().topPart(boardSize.height);
    addBoard(picture, boards.leftPart(boardSize.width), 0);
    picture.add<IconView>("tap", boards.topPart(40).centred({28, 28}), Icon{"touch_app"}, theme::mutedInk);
    picture.add<Label>("taps", boards.bottomPart(24), "×3", TextStyle{16, theme::mutedInk});
    addBoard(picture, boards.rightPart(boardSize.width), 3);

    const Rect typed = picture.bounds().bottomPart(46).centred({230, 46});
    constexpr ButtonStyle field{CardStyle::flat(theme::ink, 12), theme::action, 22};
    picture.add<Button>("answer", typed.leftPart(170), field, word, Icon{"keyboard"});
    picture.add<Label>("points", typed.rightPart(56), "+55", TextStyle{19, theme::right});
}

} // namespace quorbix
