/*
 * Runs a memory game: nine cards with different symbols lie face up, are turned down, and one of
 * them has to be found again. After the intro, startMe builds what lasts for the whole game, and
 * showNext raises the level and puts a fresh Round in place. A Round ticks down while the cards
 * are visible; the button or the last tick leads to startGuessing, then clickCard judges the taps
 * until win offers the next round. Level and hearts belong to the game and outlast a Round.
 */
#include "games/arcade/memory/memory_cards.hpp"

#include "games/arcade/memory/symbol_card.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

// Has to match the 3 by 3 grid in deal, and no alphabet in symbolsFor may be shorter, since each
// card takes its own character.
constexpr int cardCount = 9;
constexpr int tickCount = 10;
constexpr Score rightPoints = 10;
constexpr Score wrongPoints = 2;
constexpr Millis introTime = 1500ms;
constexpr Millis shortestTick = 25ms;
constexpr Millis bonusFlight = 200ms;
constexpr int lastLetterRound = 3;
constexpr int lastDigitRound = 6;

constexpr Rect promptBox = band(100, 72);
constexpr Rect bonusBox{16, 184, 64, 32};
constexpr double bonusEndX = 285;
constexpr Rect barBox{92, 192, 292, 16};
constexpr Rect tableBox = band(228, 400, 12);
constexpr Rect footBox = band(642, 62);

// Time between two ticks: 50 ms less for each level up to 9, then 25 ms less. Level 1 gives 1500
// ms, level 9 gives 1100 and level 10 gives 1075; from level 52 on the floor of 25 ms holds.
Millis tickPeriod(int level) {
    constexpr int lastSteepRound = 9;
    const int steep = std::min(level, lastSteepRound) - 1;
    const int gentle = std::max(level - lastSteepRound, 0);
    return std::max(1500ms - 50ms * steep - 25ms * gentle, shortestTick);
}

std::string symbolsFor(int level, Random& random) {
    std::string letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    std::string digits = "123456789";
    if (level <= lastLetterRound) return letters;
    if (level <= lastDigitRound) return digits;
    return random.pick(std::array{letters, digits, letters + digits});
}

} // namespace

/// One deal, from the cards face up until the right one is found.
class MemoryCards::Round : public Node {
public:
    Round(Node& parent, MemoryCards& owner) : Node{parent, "round"}, game{owner} {
        deal();
        showTicks();
        mcInfo.onPress([this] { startGuessing(); });
        ticking = every(tickPeriod(game.level), [this] { countdown(); });
    }

private:
    void deal() {
        add<Card>("table", tableBox, CardStyle{.fill = Color{0x14594B}, .corners = 22, .outline = Color{0x2C8571}});
        // No alphabet repeats a character, so the first nine of the shuffled string all differ and
        // just one card matches the prompt.
        const std::string symbols = random().shuffled(symbolsFor(game.level, random()));
        const GridLayout grid{tableBox.inset(12, 8), 3, 3};
        for (int i = 0; i < cardCount; ++i) {
            auto& card = add<SymbolCard>(numbered("c", i + 1), grid.box(i), symbols.at(i));
            card.onPress([this, &card] { clickCard(card); });
            cards.push_back(&card);
        }
        wanted = random().pick(cards);
    }

    void showTicks() {
        tfSeconds.setText(numbered("+", ticksLeft));
        scaler.setBox(track.bounds().leftPart(barBox.width * ticksLeft / tickCount));
    }

    void countdown() {
        --ticksLeft;
        showTicks();
        if (ticksLeft == 0) startGuessing();
    }

    void startGuessing() {
        // Both the button and the last tick lead here. Stopping the timer prevents a second run
        // and freezes ticksLeft, which win later pays out as the bonus.
        ticking.stop();
        mcInfo.hide();
        mcInfo.setTouchable(false);
        hint = add<Label>("hint", footBox, "Tap the card that hides it", TextStyle::sentence(17, theme::white));
        for (SymbolCard* card : cards) card->turnTo(SymbolCard::Face::Down);
        tfInfo.setText("FIND:");
        // Narrowed on the right, so that the word and the symbol stand centred together.
        tfInfo.setBox(infoBox().leftPart(infoBox().width - 68));
        // Filling tfSymbol opens the guessing, because clickCard ignores taps while it is empty.
        tfSymbol = prompt.add<Button>("tf_symbol", prompt.face().centred({56, 56}).moved({40, 0}),
                                      buttons::primary.sized(36), wanted->symbol());
        popIn(*tfSymbol);
    }

    void clickCard(SymbolCard& card) {
        const bool isAsking{tfSymbol};
        // A wrong card stays turned up, so a second tap on it costs nothing.
        if (!isAsking || !card.isFaceDown()) return;
        if (&card == wanted) return win();

        game.playSound(Sound::combo);
        card.turnTo(SymbolCard::Face::Wrong);
        game.deduct(wrongPoints);
        floatPoints(*this, card.centre(), -wrongPoints);
        if (!game.hearts->loseOne()) game.handOver();
    }

    void win() {
        // Being ready with 7 ticks left earns 17; once the clock has run out, the bare 10 remain.
        const Score gain = rightPoints + ticksLeft;
        game.addScore(gain);
        game.playSound(Sound::SuccessSound);
        wanted->turnTo(SymbolCard::Face::Right);
        floatPoints(*this, wanted->centre(), gain);
        tfSeconds.tween({.x = bonusEndX}, bonusFlight, Ease::Linear, [this] { tfSeconds.hide(); });
        tfSymbol.remove();
        hint.remove();
        tfInfo.setText("CORRECT!");
        tfInfo.setBox(infoBox());
        tfInfo.setColor(theme::right);

        const std::vector<Rect> places = rowOf(2, footBox);
        // The start button comes back as a badge for the points. startGuessing took its touch
        // away, and nothing here gives it back.
        mcInfo.setBox(places[0]);
        mcInfo.setStyle(buttons::glass.sized(22));
        mcInfo.setIcon({"star"});
        mcInfo.setText(numbered("+", gain));
        mcInfo.show();
        add<Button>("btnNext", places[1], buttons::primary, "NEXT", Icon{"play_arrow"}).onPress([this] {
            game.showNext();
        });
    }

    Rect infoBox() const { return prompt.face().inset(12, 0); }

    MemoryCards& game;
    // Members are built in the order they are declared: tfInfo needs prompt for infoBox, and
    // scaler needs track.
    Card& prompt = add<Card>("prompt", promptBox);
    Label& tfInfo = prompt.add<Label>("tf_info", infoBox(), "REMEMBER CARDS BELOW:", TextStyle{24});
    Card& track = add<Card>("track", barBox, CardStyle::flat(theme::well, theme::pillCorner));
    Card& scaler = track.add<Card>("scaler", track.bounds(), buttons::badge.card);
    Pill& tfSeconds = add<Pill>("tf_seconds", bonusBox, Icon{}, buttons::badge.sized(19));
    Button& mcInfo = add<Button>("mcInfo", footBox, buttons::primary, "I'M READY", Icon{"visibility_off"});
    Ref<Node> tfSymbol; ///< there only while a card is asked for
    Ref<Node> hint;
    std::vector<SymbolCard*> cards;
    SymbolCard* wanted = nullptr;
    Timer ticking;
    int ticksLeft = tickCount;
};

MemoryCards::MemoryCards(Node& parent, AppShell& appShell) : GameClip{parent, appShell} {
    playIntro(introTime, [this] { startMe(); });
}

void MemoryCards::startMe() {
    addBackdrop(*this, colors());
    addExit().onPress([this] { handOver(); });
    addScorePill();
    tfLevel = add<Pill>("tf_level", top_bar::clock);
    hearts = add<RisingHearts>("l", RisingHearts::Flight{-50, 300ms});
    showNext();
}

void MemoryCards::showNext() {
    // The level starts at 0 and is raised before the Round is built, which reads it for its tick
    // period and symbols.
    tfLevel->setText(numbered("ROUND ", ++level));
    round.replace(add<Round>(*this));
}

} // namespace quorbix
