/*
 * Lines up copies of the chosen tiles and signals when the word can be submitted. After each
 * change of the word, show() trims or adds slots, spreads them around the centre and passes the
 * word's validity to setAccepted(), which starts or stops the pulse. The board's own tiles are
 * read here but never altered.
 */
#include "games/wordbuild/word_bar.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr double slotHeight = 52;
constexpr double barHeight = 64;
constexpr double barRim = 4;
constexpr double riseHeight = 24;
constexpr Size comboSize{26, 20};
constexpr ButtonStyle comboStyle{CardStyle::flat(theme::ink, theme::pillCorner), theme::white, 12};
constexpr Millis riseTime = 300ms;
constexpr Millis pulseTime = 300ms;
} // namespace

WordBar::WordBar(Node& parent, Point centre, Settings barSettings, const Action& onTap)
    : Card{parent, "mcWord", Rect::around(centre, {barSettings.slots * barSettings.slotWidth + 2 * barRim, barHeight}),
           CardStyle::flat(theme::well)},
      settings{barSettings}, prompt{add<Label>("prompt", bounds(), "Tap letters to spell a word",
                                               TextStyle::sentence(16, theme::white))},
      info{add<Button>("info", Rect::around({bounds().centre().x, barHeight + 12}, {130, 26}),
                       ButtonStyle{CardStyle::flat(theme::right, theme::pillCorner), theme::white, 14},
                       "TAP TO SUBMIT")} {
    onPress(onTap);
    info.onPress(onTap);
    info.hide();
}

void WordBar::show(const ChosenWord& word) {
    const std::vector<WordTile*>& tiles = word.tiles();
    for (; slots.size() > tiles.size(); slots.pop_back()) slots.back().tile->remove();
    // Only the last tile is copied, so two tiles gained between calls would leave the bar one
    // short.
    if (slots.size() < tiles.size()) addSlot(*tiles.back());

    // Three slots of 40 around a centre of 150 start at 90, 130 and 170.
    double left = bounds().centre().x - static_cast<double>(slots.size()) * settings.slotWidth / 2;
    for (const Slot& slot : slots) {
        // Keeps the present height, so that a copy still rising is not thrown off its tween.
        slot.tile->setPosition({left, slot.tile->box().y});
        slot.combo->setText(fmt::format("{}x", word.combo()));
        slot.combo->setVisible(word.combo() > 1);
        left += settings.slotWidth;
    }
    if (!word.isEmpty()) prompt.hide();
    setAccepted(word.isValid());
}

void WordBar::addSlot(const WordTile& chosen) {
    const Rect place = bounds().centred({settings.slotWidth, slotHeight});
    auto& tile =
        add<WordTile>(numbered("c", slots.size() + 1), place.moved({0, riseHeight}), chosen.letter(), chosen.suit());
    tile.showPoints(true);
    tile.tween({.y = place.y}, riseTime);
    // The badge straddles the top edge and ends flush with the right one: on a slot of 40 it spans
    // 14 to 40.
    const Rect corner = Rect::around({place.width - comboSize.width / 2, 0}, comboSize);
    slots.push_back({&tile, &tile.add<Button>("tf_combo", corner, comboStyle, "")});
}

void WordBar::setAccepted(bool isAccepted) {
    // The visibility of info serves as the state. Without this check, a word that stays valid as
    // it grows would start a second pulse.
    if (isAccepted == info.isVisible()) return;
    info.setVisible(isAccepted);
    setCardStyle(CardStyle::flat(isAccepted ? theme::right : theme::well));
    if (isAccepted) return pulse(true);
    // The pulse must stop before the scale is reset, or its next step would change the scale
    // again.
    stopTweens();
    setScale(1);
}

void WordBar::pulse(bool swells) {
    // Each half starts the opposite one when it ends, so the pulse runs until stopTweens().
    tween({.scale = swells ? settings.pulseScale : 1}, pulseTime, Ease::Linear, [this, swells] { pulse(!swells); });
}

} // namespace quorbix
