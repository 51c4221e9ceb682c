/*
 * Builds the closing sheet from a finished outcome and wires its two buttons to the actions passed
 * in. It neither judges nor stores anything: the caller has already settled the best and the
 * record.
 */
#include "games/arcade/race/race_result.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

RaceResult::RaceResult(Node& parent, const Outcome& outcome, Action restart, Action submit)
    : Card{parent, "mcOver", band(462, 246, 12), CardStyle::flat(theme::paper, 24)} {
    makeCover();
    const Rect room = bounds().inset(theme::margin);
    add<Label>("title", room.topPart(36), outcome.crashed ? "OFF THE TRACK!" : "SAFE STOP!",
               TextStyle{20, outcome.crashed ? theme::wrong : theme::right});
    // Rows are offset from the top of `room`: the title takes 0 to 36, the result 36 to 106 and
    // the best 108 to 136.
    add<Label>("info", room.topPart(70).moved({0, 36}), std::to_string(outcome.result), TextStyle{58});
    add<Label>("tf_best", room.topPart(28).moved({0, 108}), numbered("YOUR BEST: ", outcome.best),
               TextStyle{17, theme::mutedInk});
    if (outcome.isRecord) {
        // Centred on y 0, the card's own top edge, so half of the badge's 30 units stands out
        // above the sheet.
        popIn(add<Button>("mcRecord", Rect::around({room.centre().x, 0}, {164, 30}), buttons::badge, "NEW RECORD!"));
    }

    const Rect foot = room.bottomPart(60);
    const std::vector<Rect> places = rowOf(2, foot);
    auto& btnSubmit = add<Button>("btnSubmit", places[0], buttons::plain, "SUBMIT", Icon{"leaderboard"});
    auto& btnRestart = add<Button>("btnRestart", places[1], buttons::primary.sized(20), "AGAIN", Icon{"replay"});
    btnRestart.onPress(std::move(restart));
    // Submitting hides its button, so it cannot be pressed twice, and the other button takes over
    // the full width of the foot.
    btnSubmit.onPress([&btnSubmit, &btnRestart, foot, submit = std::move(submit)] {
        btnSubmit.hide();
        btnRestart.setBox(foot);
        submit();
    });
}

} // namespace quorbix
