#include "games/numbers/number_clip.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

NumberClip::NumberClip(Node& parent, AppShell& appShell) : GameClip{parent, appShell} { addBackdrop(*this, colors()); }

LivesRow& NumberClip::addHearts(std::string_view stem) {
    auto& row = add<LivesRow>(startingLives);
    row.dropWarning();
    for (int index = 0; index < startingLives; ++index) row.heart(index).setName(numbered(stem, index + 1));
    return row;
}

Card& NumberClip::addTaskCard(Rect box, std::string caption) {
    auto& card = add<Card>("task", box, CardStyle::flat(theme::white));
    card.clipChildren(theme::cardCorner);
    if (!caption.empty()) {
        card.add<Label>("caption", card.bounds().inset(12).topPart(26), std::move(caption),
                        TextStyle::sentence(17, theme::mutedInk));
    }
    return card;
}

void NumberClip::countInBoard(Rect boardArea, Action deal) {
    Card& efekt = addBackdrop(*this, colors());
    efekt.setName("efekt");
    efekt.tween({.alpha = 0}, 250ms, Ease::Linear, [&efekt] { efekt.remove(); });
    add<StartCountdown>(boardArea.centre(), evenCountdown, Action{}, std::move(deal));
}

void NumberClip::warnOfEnd(const Clock& ticking, Sound sound, double volume) {
    if (ticking.time() <= 5s) playSound(sound, volume);
}

void NumberClip::award(Score change, Point from) {
    const Score before = score();
    setScore(std::max<Score>(before + change, 0));
    if (score() != before) floatPoints(*this, from, score() - before);
}

} // namespace quorbix
