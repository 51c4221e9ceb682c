/*
 * Deals nine symbols to memorise, hides them and asks for one, round after round, until the hearts
 * run out or the player leaves. The level, the score and the hearts stay with MemoryCards, while
 * each Round owns its cards, its clock and the wanted card. Within a Round the phase can be told
 * from tfSymbol: empty while the cards are being learnt, filled by startGuessing, and emptied
 * again by win. The ticks left when learning ends become the bonus for the right card.
 */
#include "games/arcade/memory_cards.hpp"

#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr int cardCount = 9;
constexpr int tickCount = 10;
constexpr Score rightPoints = 10;
constexpr Score wrongPoints = 2;
constexpr Millis introTime = 1500ms;
constexpr Millis shortestTick = 25ms;
constexpr Millis flipTime = 160ms;

constexpr Rect promptBox = band(100, 72);
constexpr Rect bonusBox{16, 184, 64, 32};
constexpr double bonusEndX = 285;
constexpr Rect barBox{92, 192, 292, 16};
constexpr Rect tableBox = band(228, 400, 12);
constexpr Rect footBox = band(642, 62);

// The period shrinks quickly at first and slowly after level 9: level 4 gives 1500 - 150 = 1350
// ms, and level 11 gives 1500 - 400 - 50 = 1050 ms. The lower limit keeps the timer from reaching
// zero or less at high levels.
Millis tickPeriod(int level) {
    constexpr int lastSteepRound = 9;
    const int steep = std::min(level, lastSteepRound) - 1;
    const int gentle = std::max(level - lastSteepRound, 0);
    return std::max(1500ms - 50ms * steep - 25ms * gentle, shortestTick);
}

// Levels 1 to 3 draw from 26 letters. Levels 4 to 6 have just nine digits, so all of them are on
// the table and only their places vary. From level 7 on, one of three pools is picked, the mixed
// one with 35 characters.
std::string symbolsFor(int level, Random& random) {
    const std::string letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    const std::string digits = "123456789";
    if (level <= 3) return letters;
    if (level <= 6) return digits;
    return random.pick(std::array{letters, digits, letters + digits});
}

class SymbolCard : public Node {
public:
    enum class Face { Up, Down, Right, Wrong };

    // The order of the members matters here: letter takes its text from symbol, and letter,
    // pattern and mark are all added to bc.
    SymbolCard(Node& parent, std::string name, Rect box, char shown)
        : Node{parent, std::move(name), box}, symbol{shown}, bc{add<Card>("bc", bounds().inset(5))},
          letter{bc.add<Label>("tf_letter", bc.face(), symbol, TextStyle{58})},
          pattern{bc.add<Card>("pattern", bc.face().inset(8),
                               CardStyle{.fill = {}, .corners = 8, .outline = theme::white.faded(0.6)})},
          mark{bc.add<IconView>("mark", bc.face().inset(6).topPart(24).rightPart(24), Icon{}, theme::white)} {
        pattern.add<IconView>("emblem", pattern.bounds().centred({46, 46}), Icon{"auto_awesome"}, theme::gold);
        turnTo(Face::Up);
    }

    bool isFaceDown() const { return face == Face::Down; }

    // The one place where face changes. Visibility, colours and mark are derived from it on each
    // call, so a card can go from any state to any other.
    void turnTo(Face next) {
        // The number of the Face is the index into looks and colors; a new state needs an entry in
        // both, at the same place.
        constexpr std::array looks{"up", "down", "right", "wrong"};
        constexpr std::array colors{theme::tile, Color{0x4A63D8}, theme::right, theme::wrong};
        face = next;
        setLook(looks.at(static_cast<std::size_t>(face)));
        bc.setCardStyle(CardStyle::raised(colors.at(static_cast<std::size_t>(face)), 14));
        letter.setVisible(!isFaceDown());
        letter.setColor(face == Face::Up ? theme::ink : theme::white);
        pattern.setVisible(isFaceDown());
        mark.setVisible(face == Face::Right || face == Face::Wrong);
        mark.setIcon({face == Face::Right ? "check" : "close"});
        // The jump to a fifth of the width comes after the new side is set, so the tween seems to
        // open that side.
        bc.setScale(0.2, 1);
        bc.tween({.scale = 1}, flipTime);
    }

    const std::string symbol;

private:
    Card& bc;
    Label& letter;
    Card& pattern;
    IconView& mark;
    Face face = Face::Up;
};

} // namespace

/// One deal, from the cards face up until the right one is found.
class MemoryCards::Round : public Node {
public:
    Round(Node& parent, MemoryCards& owner)
        : Node{parent, "round"}, game{owner}, prompt{add<Card>("prompt", promptBox)},
          tfInfo{prompt.add<Label>("tf_info", prompt.face().inset(12, 0), "REMEMBER CARDS BELOW:", TextStyle{24})},
          track{add<Card>("track", barBox, CardStyle::flat(theme::well, theme::pillCorner))},
          scaler{track.add<Card>("scaler", track.bounds(), buttons::badge.card)}, tfSeconds{add<Pill>(
                                                                                      "tf_seconds", bonusBox, Icon{},
                                                                                      buttons::badge.sized(19))},
          mcInfo{add<Button>("mcInfo", footBox, buttons::primary, "I'M READY", Icon{"visibility_off"})} {
        // The cards must be dealt before the timer or the button can call startGuessing, which
        // turns them and reads wanted.
        deal();
        showTicks();
        mcInfo.onPress([this] { startGuessing(); });
        ticking = every(tickPeriod(game.level), [this] { countdown(); });
    }

private:
    void deal() {
        add<Card>("table", tableBox, CardStyle{.fill = Color{0x14594B}, .corners = 22, .outline = Color{0x2C8571}});
        // Shuffling a pool without repeats and taking its first nine characters gives nine
        // different cards, so the answer is unique.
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
        // The bar shrinks in proportion: 292 units wide at 10 ticks, 146 at 5 and nothing at 0.
        scaler.setBox(track.bounds().leftPart(barBox.width * ticksLeft / tickCount));
    }

    void countdown() {
        --ticksLeft;
        showTicks();
        if (ticksLeft == 0) startGuessing();
    }

    void startGuessing() {
        // Without this the clock would go on eating the bonus during the guessing, and could call
        // this method again at zero.
        ticking.stop();
        mcInfo.hide();
        mcInfo.setTouchable(false);
        hint = add<Label>("hint", footBox, "Tap the card that hides it", TextStyle::sentence(17, theme::white));
        for (SymbolCard* card : cards) card->turnTo(SymbolCard::Face::Down);
        tfInfo.setText("FIND:");
        // The symbol stands 40 to the right of the middle, so the word gives way to the left; win
        // takes the shift back.
        tfInfo.setOffset({-34, 0});
        tfSymbol = prompt.add<Button>("tf_symbol", prompt.face().centred({56, 56}).moved({40, 0}),
                                      buttons::primary.sized(36), wanted->symbol);
        popIn(*tfSymbol);
    }

    void clickCard(SymbolCard& card) {
        const bool isAsking{tfSymbol};
        // Taps count only between startGuessing and win, and only on cards still face down, so one
        // wrong card is charged once.
        if (!isAsking || !card.isFaceDown()) return;
        if (&card == wanted) return win();

        game.playSound(Sound::combo);
        card.turnTo(SymbolCard::Face::Wrong);
        game.deduct(wrongPoints);
        floatPoints(*this, card.centre(), -wrongPoints);
        // A false result from loseOne ends the whole game, not just this round.
        if (!game.hearts->loseOne()) game.handOver();
    }

    void win() {
        const Score gain = rightPoints + ticksLeft;
        game.addScore(gain);
        game.playSound(Sound::SuccessSound);
        wanted->turnTo(SymbolCard::Face::Right);
        floatPoints(*this, wanted->centre(), gain);
        tfSeconds.tween({.x = bonusEndX}, 200ms, Ease::Linear, [this] { tfSeconds.hide(); });
        // With tfSymbol gone, clickCard ignores the cards that still lie face down, so no points
        // can be lost or won after the answer.
        tfSymbol.remove();
        hint.remove();
        tfInfo.setText("CORRECT!");
        tfInfo.setOffset({});
        tfInfo.setColor(theme::right);

        const std::vector<Rect> places = rowOf(2, footBox);
        // The former start button now shows the gain beside NEXT; its touch has been off since
        // startGuessing.
        mcInfo.setBox(places[0]);
        mcInfo.setStyle(buttons::glass.sized(22));
        mcInfo.setIcon({"star"});
        mcInfo.setText(numbered("+", gain));
        mcInfo.show();
        add<Button>("btnNext", places[1], buttons::primary, "NEXT", Icon{"play_arrow"}).onPress([this] {
            game.showNext();
        });
    }

    MemoryCards& game;
    Card& prompt;
    Label& tfInfo;
    Card& track;
    Card& scaler;
    Pill& tfSeconds;
    Button& mcInfo;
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
    // The first call turns 0 into round 1. The Round built on the next line reads the raised
    // level.
    tfLevel->setText(numbered("ROUND ", ++level));
    round.replace(add<Round>(*this));
}

} // namespace quorbix
