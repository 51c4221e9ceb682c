// One board of WORDS & CARDS, from the deal until its bonuses have been counted.
#pragma once

#include "games/wordbuild/card_rules.hpp"
#include "games/wordbuild/card_table.hpp"
#include "games/wordbuild/chosen_word.hpp"
#include "games/wordbuild/word_controls.hpp"
#include "games/wordbuild/word_effects.hpp"
#include "games/wordbuild/word_line.hpp"
#include "ui/clock.hpp"

namespace quorbix {

class CardLevel : public Node {
public:
    struct Plan {
        int number;
        int cardsUnderTop;
        Seconds time;
        bool hasTimeBonus;
    };

    /// The points go to the game's score, and the game ends if the time runs out.
    CardLevel(Node& parent, GameClip& owner, Plan levelPlan, Action onDone);

    static void playClick(GameClip& game) { game.playSound(Sound::ClickSoundWS, 0.6); }

    Seconds timeLeft() const { return clock.time(); }
    bool isPlaying() const { return phase == Phase::Playing; }
    /// Only while it is being played.
    void pause() { phase = Phase::Paused; }
    void resume() { phase = Phase::Playing; }

private:
    enum class Phase { Playing, Paused, AddingBonus };

    void clickCard(WordTile& card);
    void eraseWord();
    bool isAccepted() const { return word.isValid() && !blockList.refuses(word.text()); }
    void showWord();
    /// The message goes after this time, unless something else has taken its place.
    void announce(std::string text, Millis time);
    void submitWord();
    void playJoker();
    void countdown();
    void addCardBonus();
    void addTimeBonus();
    void beginBonus(std::string title);
    void countBonus(Score points);

    GameClip& game;
    Plan plan;
    Action done;
    CardBlockList blockList;
    ChosenWord word;
    Clock& clock;
    WordLine& wordLine;
    Tile& badge;
    Label& tfCurrent;
    CardTable& table;
    Button& mcSubmit;
    Button& btnJoker;
    Phase phase = Phase::Playing;
    int jokers;
    Score bonusPoints = 0;
    Timer message;
    Timer bonusTimer;
};

} // namespace quorbix
