#include "games/wordpuzzles/anagram_parts.hpp"

#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {
constexpr Color darkGrey{0x444444};
constexpr Size keySize{72, 76};
} // namespace

AnagramSlot::AnagramSlot(Node& parent, Rect box, int number, bool showsPoints)
    : Card{parent, numbered("slot", number), box}, num{add<Label>("num", face().leftPart(52),
                                                                  fmt::format("{}.", number))},
      tf{add<Label>("tf", face().inset(96, 0), "", TextStyle{28})}, value{add<Label>("score", face().rightPart(76))},
      ring{add<IconView>("ring", face().leftPart(128).centred({26, 26}), Icon{"check_circle"}, theme::right)},
      isScored{showsPoints} {
    value.setVisible(isScored);
    setState(State::Waiting);
}

void AnagramSlot::setState(State state) {
    const auto dress = [this](std::string look, CardStyle card, Color ink) {
        setLook(std::move(look));
        setCardStyle(card);
        for (Label* label : {&num, &tf, &value}) label->setColor(ink);
    };
    ring.setVisible(isScored && state == State::Found);
    switch (state) {
    case State::Waiting: return dress("waiting", CardStyle::flat(theme::well), theme::white);
    case State::Active: return dress("active", CardStyle::raised(), theme::ink);
    case State::Rejected: return dress("rejected", CardStyle::raised(theme::wrong), theme::white);
    case State::Found: return dress("found", CardStyle::flat(theme::greenTile), darkGrey);
    }
}

void AnagramSlot::setPoints(Score points) {
    worth = points;
    value.setText(fmt::format("+{}", worth));
}

AnagramKeys::AnagramKeys(Node& parent, Rect box, std::string_view word, const Action& onLetter)
    : Node{parent, "keyB", box}, places{centredRow(static_cast<int>(word.size()), keySize, bounds(), 0)} {
    for (const Rect place : places) addSocket(*this, place, theme::paperLip.faded(0.6));
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto& tile = add<Tile>(numbered("letter", i + 1), places[i], std::string{word[i]}, theme::yellowTile);
        keys.push_back({&tile});
        tile.onPress([this, i, onLetter] {
            if (keys[i].isSpent) return;
            keys[i].setSpent(true);
            entry += keys[i].tile->text();
            onLetter();
        });
    }
}

void AnagramKeys::Key::setSpent(bool spent) {
    isSpent = spent;
    tile->setAlpha(spent ? 0 : 1);
}

void AnagramKeys::eraseLast() {
    if (entry.empty()) return;
    const auto typedIt = [this](const Key& key) { return key.isSpent && entry.ends_with(key.tile->text()); };
    std::ranges::find_if(keys, typedIt)->setSpent(false);
    entry.pop_back();
}

void AnagramKeys::eraseAll() {
    for (Key& key : keys) key.setSpent(false);
    entry.clear();
}

void AnagramKeys::shuffle() {
    random().shuffle(places);
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i].tile->setBox(places[i]);
}

} // namespace quorbix
