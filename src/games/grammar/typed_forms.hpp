// The round that the typing tests share: a word is shown, its forms are typed into boxes and checked. The clock and
// the word's bonus count only while it waits for its answer.
#pragma once

#include "games/common/deck.hpp"
#include "games/common/shaker.hpp"
#include "games/grammar/form_box.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"
#include "ui/keyboard.hpp"

namespace quorbix {

class TypedForms : public GameClip {
protected:
    struct Rules {
        std::string_view table;
        std::string_view caption;
        Seconds limit;
        Score laterBonus; ///< of every word after the first
        std::string_view charkeys;
    };

    /// What the check button does next.
    enum class Face { Check, Next, End };

    static constexpr int shakeFrames = 15;
    static constexpr double shakeAmount = 10;

    TypedForms(Node& parent, AppShell& appShell, const Rules& settings);

    /// To be called once the screen is built.
    void start();

    /// Adds the row's boxes to `boxes`, sets `answer`, and tells the word to show.
    virtual std::string initWord(const Row& row) = 0;
    /// Judges the boxes. The check button already wears its next face.
    virtual void checkResult() = 0;
    /// What stands in the score's place in relax.
    virtual std::string counter() const = 0;
    virtual void nextWord();
    virtual void endGame() { handOver(); }

    bool allow() const { return face == Face::Check; }
    void setFace(Face next);
    /// Adds points or takes them, never below 0.
    void award(Score gain);
    /// What the word's bonus is worth; its display flies away.
    Score takeBonus();

    Deck<Row> rows;
    std::size_t wordsShown = 0;
    Ref<Node> boxes;     ///< replaced for each word
    Ref<FormBox> answer; ///< the box that the keys type into

private:
    void addKeys();
    void writeChar(Button& key, std::string_view letter);
    void edit(std::string text);
    void pressCheck();
    void countdown();

    const Rules rules;
    Card& mc;
    Label& tfWord;
    Shaker& wordShaker;
    Pill& tfScore;
    Clock& tfLimit;
    Button& btnCheck;
    Ref<Keyboard> keyboard;
    Ref<Pill> tfCurrent;
    Face face = Face::Check;
    Score bonusScore = 0;
};

} // namespace quorbix
