/*
 * Covers the stage below the top bar with a card whose bar fills in the given time, after which
 * the caller's action runs.
 */
#include "games/spelling/spelling_interlude.hpp"

#include "games/spelling/spelling_bar.hpp"
#include "ui/effects.hpp"
#include "ui/label.hpp"

namespace quorbix {

SpellingInterlude::SpellingInterlude(Node& parent, std::string name, const Content& content, Action done)
    : Node{parent, std::move(name), stageBox.bottomPart(stageBox.height - top_bar::height)} {
    makeCover();
    // The place is given on the stage, so this node's own position is taken off it.
    auto& card = add<Card>("bbg", content.place.moved(position() * -1));
    // With a picture, 160 holds 70 for it, a gap of 18 and the 72 for text and bar.
    const Rect block = card.face().centred({card.box().width - 32, content.picture.empty() ? 72.0 : 160.0});
    if (!content.picture.empty()) popIn(card.add<Picture>("picture", block.topPart(70), content.picture));
    popIn(card.add<Label>(content.textName, block.bottomPart(72).topPart(46), content.text, TextStyle{34}));
    auto& bar = card.add<SpellingBar>(block.bottomPart(12).centred({content.barWidth, 12}));
    bar.fill(content.time, [this, done = std::move(done)] {
        remove();
        done();
    });
}

} // namespace quorbix
