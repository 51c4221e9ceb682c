/*
 * Takes presses on dealt cards two at a time, shows the verdict and removes the pairs that match.
 * The first press is remembered in `firstCard`; the second goes to `judge`, which blocks further
 * presses until the pair is settled. The game joins in through the handlers in `Rules`, and
 * `cardsLeft` tells when the deal is cleared.
 */
#include "games/common/card_pairs.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {
using Mood = PairCard::Mood;

constexpr Millis wrongShown = 250ms;
constexpr double markRoom = 30;
constexpr Size markSize{22, 22};
} // namespace

PairCard::PairCard(Node& parent, std::string name, Rect box, Content dealt)
    : Card{parent, std::move(name), box}, content{std::move(dealt)}, tf{add<Label>("tf", face().inset(markRoom, 4),
                                                                                   content.text,
                                                                                   TextStyle{content.textSize})},
      mark{add<IconView>("mark", face().rightPart(markRoom + 6).centred(markSize), Icon{}, theme::white)} {
    setMood(Mood::Idle);
}

void PairCard::setMood(Mood mood) {
    const auto dress = [this](std::string look, Color color, Color ink, Icon icon) {
        setLook(std::move(look));
        setCardStyle(CardStyle::raised(color));
        tf.setColor(ink);
        mark.setIcon(icon);
        mark.setColor(ink);
    };
    // Without this, a card chosen again soon after a wrong pair would be turned idle by the old
    // timer.
    recovery.stop();
    switch (mood) {
    case Mood::Idle: return dress("idle", content.color, theme::ink, {});
    case Mood::Selected: return dress("selected", theme::action, theme::ink, {"link"});
    case Mood::Right: return dress("right", theme::right, theme::white, {"check"});
    case Mood::Wrong:
        recovery = after(wrongShown, [this] { setMood(Mood::Idle); });
        return dress("wrong", theme::wrong, theme::white, {"close"});
    }
}

CardPairs::CardPairs(Node& parent, Rules pairRules) : Node{parent, "holder"}, rules{std::move(pairRules)} {}

PairCard& CardPairs::deal(Rect box, PairCard::Content content) {
    // The count of cards left also supplies the name, so the numbering starts at 1 only when the
    // table is empty.
    auto& card = add<PairCard>(numbered("card", ++cardsLeft), box, std::move(content));
    card.onPress([this, &card] { onCardClick(card); });
    return card;
}

void CardPairs::onCardClick(PairCard& card) {
    if (isJudging) return;
    if (!firstCard) {
        firstCard = card;
        present(card, Mood::Selected);
        if (rules.onFirstChosen) rules.onFirstChosen();
        return;
    }
    // The memory is emptied before anything else happens, so both a card taken back and a judged
    // pair leave the next press to be a first one.
    PairCard& first = *std::exchange(firstCard, {});
    if (&first == &card) return present(card, Mood::Idle);
    judge(first, card);
}

void CardPairs::judge(PairCard& first, PairCard& second) {
    // The order matters: a first card that does not lead makes no pair, even if the ids agree.
    const bool isPair = first.pairsWith(second);
    for (PairCard* card : {&first, &second}) present(*card, isPair ? Mood::Right : Mood::Wrong);

    const Action settle = [this, isPair, &first, &second] {
        // Lifted before the cards go, so that a new deal made in `onCleared` can be pressed.
        isJudging = false;
        if (isPair) removeCards(first, second);
    };
    isJudging = true;
    // Started before the handler runs, so that a game which ends there ends the pause too.
    if (rules.pause > 0ms) after(rules.pause, settle);
    if (const PairHandler& handler = isPair ? rules.onRight : rules.onWrong) handler(first, second);
    // Without a pause the pair settles at once, but still after the game's handler has seen both
    // cards.
    if (rules.pause == 0ms) settle();
}

void CardPairs::removeCards(PairCard& first, PairCard& second) {
    vanish(first);
    vanish(second);
    // Lowered before the handlers run, so that `onCleared` finds 0 and a new deal begins with
    // "card1" again.
    cardsLeft -= 2;
    if (rules.onRemoved) rules.onRemoved(first, second);
    if (cardsLeft == 0 && rules.onCleared) rules.onCleared();
}

void CardPairs::present(PairCard& card, Mood mood) const {
    card.setMood(mood);
    // A right pair keeps the selected scale until it leaves, while the selected alpha belongs to
    // the first choice alone.
    card.setScale(mood == Mood::Selected || mood == Mood::Right ? rules.selectedScale : 1);
    card.setAlpha(mood == Mood::Selected ? rules.selectedAlpha : 1);
}

} // namespace quorbix
