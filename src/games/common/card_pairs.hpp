// Cards that are chosen two at a time and judged as a pair. A game deals them, and says what a pair is worth.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// Its look is "idle", "selected", "right" or "wrong", and its text stands in "tf".
class PairCard : public Card {
public:
    struct Content {
        std::string text;
        int id = 0;        ///< cards with the same one belong together
        bool leads = true; ///< false for a card that makes a pair only when it is chosen second
        Color color = theme::white;
        double textSize = 24;
    };

    enum class Mood { Idle, Selected, Right, Wrong };

    PairCard(Node& parent, std::string name, Rect box, Content dealt);

    const std::string& text() const { return content.text; }
    bool pairsWith(const PairCard& second) const { return content.leads && content.id == second.content.id; }
    /// A card shown as wrong turns idle again by itself.
    void setMood(Mood mood);

private:
    const Content content;
    Label& tf;
    IconView& mark;
    Timer recovery;
};

/// The node "holder". A press on the first card chosen takes it back.
class CardPairs : public Node {
public:
    using PairHandler = std::function<void(PairCard& first, PairCard& second)>;

    /// Any of the handlers may be left out.
    struct Rules {
        Millis pause = 0ms; ///< from the judgement of two cards until presses are taken again
        double selectedScale = 1;
        double selectedAlpha = 1;
        Action onFirstChosen;
        PairHandler onRight; ///< at the judgement, like `onWrong`
        PairHandler onWrong;
        PairHandler onRemoved; ///< after the pause, as a right pair leaves
        Action onCleared;      ///< after the last pair has left; it may deal again
    };

    /// It has its parent's size, so the cards' boxes are given in the parent's space.
    CardPairs(Node& parent, Rules pairRules);

    /// The cards of a deal are named "card1", "card2" and so on.
    PairCard& deal(Rect box, PairCard::Content content);

private:
    void onCardClick(PairCard& card);
    void judge(PairCard& first, PairCard& second);
    void removeCards(PairCard& first, PairCard& second);
    void present(PairCard& card, PairCard::Mood mood) const;

    const Rules rules;
    Ref<PairCard> firstCard;
    bool isJudging = false;
    int cardsLeft = 0;
};

} // namespace quorbix
