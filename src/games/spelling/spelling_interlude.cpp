#include "games/spelling/spelling_interlude.hpp"

#include "games/spelling/spelling_bar.hpp"
#include "ui/effects.hpp"
#include "ui/label.hpp"

namespace quorbix {

SpellingInterlude::SpellingInterlude(Node& parent, std::string name, const Content& content, Action done)
    : Node{parent, std::move(name), stageBox.bottomPart(stageBox.height - top_bar::height)} {
    makeCover();
    auto& card = add<Card>("bbg", content.place.moved(position() * -1), CardStyle::flat(theme::action));
    const Rect block = card.bounds().centred({card.box().width - 32, 72});
    popIn(card.add<Label>(content.textName, block.topPart(46), content.text, TextStyle{34}));
    auto& bar = card.add<SpellingBar>(block.bottomPart(12).centred({content.barWidth, 12}), theme::white);
    bar.fill(content.time, [this, done = std::move(done)] {
        remove();
        done();
    });
}

} // namespace quorbix
