/*
 * Runs a game of judging spellings against time, one Level after another. A Level opens with an
 * interlude, then initGame() starts the bar, and each answer goes through judge(), which leads to
 * the next word, a lost heart or the end of the level. A won level pays its leftover time in
 * drain(), then its hearts in payHearts(), and only then shows the way on. Running out of time or
 * hearts hands the game over. Hearts and the count to go belong to the Level, so both start afresh
 * in the next one.
 */
#include "games/spelling/spelling_challenge.hpp"

#include "games/spelling/spelling_bar.hpp"
#include "games/spelling/spelling_interlude.hpp"
#include "games/spelling/spelling_widgets.hpp"
#include "games/spelling/verdict_screen.hpp"
#include "services/store_links.hpp"
#include "ui/effects.hpp"
#include "ui/lives_row.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int heartCount = 5;
constexpr Millis preloadTime = 1300ms;
constexpr Millis levelTime = 20s;
constexpr Millis heartFlight = 200ms;
constexpr int drainSteps = 40;
/// Each step of the drain pays a point for every such span that was left, or part of one.
constexpr Millis timePerPoint = levelTime / 10;
constexpr Score rightPoints = 50;
constexpr Score wrongCost = 15;
constexpr Score heartPoints = 100;

constexpr double lostHeartX = 450;
constexpr Point paidHeartPlace{196, 113};

/// What a won level has paid and, once it has, the ways on.
class CompletePanel : public Node {
public:
    CompletePanel(Node& parent, AppShell& shell, Action next)
        : Node{parent, "mcInfo"}, timeBonus{addLine("TIME BONUS", 296)},
          heartBonus{addLine("HEART BONUS", 346)}, ways{add("", verdict_layout::answers)} {
        popIn(add<Picture>("picture", band(152, 68), "🏅"));
        add<Label>("title", band(232, 44), "LEVEL COMPLETE", TextStyle{30});

        const Rect room = ways.bounds().inset(0, 14);
        ways.add<Button>("btnNext", room.topPart(84), buttons::primary, "NEXT LEVEL", Icon{"play_arrow"})
            .onRelease(std::move(next));
        ways.add<Card>("scaler", room.centred({60, 4}).moved({0, 13}), CardStyle::flat(theme::paperLip));
        initMore(shell,
                 ways.add<Button>("btnMore", room.bottomPart(58), buttons::plain, "MORE GAMES", Icon{"storefront"}));
        // The buttons stay hidden until payHearts() has paid the last heart, so the player cannot
        // leave the level while points are still being added.
        ways.hide();
    }

    Label& timeBonus;
    Label& heartBonus;
    Node& ways;

private:
    Label& addLine(std::string caption, double top) {
        auto& line = add<Card>("line", band(top, 42, 40), CardStyle::flat(theme::paper, 12));
        const Rect room = line.bounds().inset(14, 0);
        line.add<Label>("caption", room, std::move(caption), TextStyle{15, theme::mutedInk, Align::Left});
        return line.add<Label>("value", room, "+0", TextStyle{20, theme::ink, Align::Right});
    }
};

class Level : public Node {
public:
    // The level number sets the target: level 1 asks for three right judgements, level 2 for four.
    // The bar and the answers stay hidden until the interlude ends and calls initGame().
    Level(Node& parent, SpellingClip& holder, const SpellingList& table, int number, Action next)
        : Node{parent, "level"}, game{holder}, rows{table}, goOn{std::move(next)}, limit{number + 2},
          card{add<SpellingCard>("prompt")}, bar{add<SpellingBar>(verdict_layout::bar)},
          answers{add<VerdictButtons>(VerdictButtons::Face{"btnCorrect", "CORRECT"},
                                      VerdictButtons::Face{"btnWrong", "WRONG"})},
          tick{add<AnswerMark>(verdict_layout::mark, "mcTick")}, limitView{addCaptionedNumber(*this, "tf_limit",
                                                                                              top_bar::clock, "TO GO",
                                                                                              buttons::pill)},
          hearts{add<LivesRow>(heartCount)} {
        limitView.setNumber(limit);
        // Calling a misspelt word wrong is a right judgement too, so the answer is compared with
        // the truth about the word on show.
        answers.onAnswerPressed([this](bool saysRight) { judge(saysRight == correct); });
        card.showPoster(game.entry.picture, fmt::format("Judge {} words right\nin {} seconds.", limit, levelTime / 1s));
        bar.hide();
        answers.hide();
        add<SpellingInterlude>("mcInfo",
                               SpellingInterlude::Content{numbered("LEVEL ", number), answers.box(), preloadTime},
                               [this] { initGame(); });
        addCaptionedNumber(*this, "tf_level", tagPlace(card.box(), 96), "LEVEL").setNumber(number);
        // Paid hearts fly over the tag.
        hearts.raise();
    }

private:
    // The clock starts here and not in the constructor, so the interlude costs no playing time.
    void initGame() {
        bar.show();
        answers.show();
        setWord();
        bar.runOut(levelTime, [this] { game.handOver(); });
    }

    void setWord() {
        const ShownForm form = random().pick(rows).tossAnyForm(random());
        correct = form.isRight;
        card.showWord(form.text);
    }

    // The next word is put up before the outcome is handled. That works because the caller has
    // already compared the answer with the old value of correct, which setWord() overwrites.
    void judge(bool isRight) {
        setWord();
        tick.flash(isRight);
        if (!isRight) return loseHeart();

        game.playSound(Sound::Ding);
        limitView.setNumber(--limit);
        // The winning points appear where the answer buttons were, as levelComplete() is about to
        // hide those.
        game.reward(rightPoints, limit > 0 ? verdict_layout::points : verdict_layout::answers.centre());
        if (limit == 0) levelComplete();
    }

    void loseHeart() {
        game.playSound(Sound::wrong);
        game.penalise(wrongCost, verdict_layout::points);
        // The lowered count is also the index of the heart to remove: from five lives, heart 4
        // goes first.
        Node& lost = hearts.heart(--lives);
        // The target is given in the clip's coordinates, so the row's own position is taken off.
        lost.tween({.x = lostHeartX - top_bar::lives.x}, heartFlight, Ease::Linear, [&lost] { lost.hide(); });
        if (lives == 0) game.handOver();
    }

    void levelComplete() {
        // A heart lost just before the win may still be in flight, so every lost one is hidden at
        // once.
        for (int lost = lives; lost < heartCount; ++lost) hearts.heart(lost).hide();
        tick.hide();
        answers.hide();
        card.prompt.hide();
        card.word.setText("");
        game.playSound(Sound::ComboSound);
        panel = add<CompletePanel>(game.shell, goOn);
        // The panel must exist by now, since the drain writes to it. The time is read while the
        // bar still runs, as drain() stops it.
        drain(bar.timeLeft());
    }

    // Turns the time left into points over 40 frames while the bar shrinks to nothing. The rate is
    // rounded up to whole points: 12.5 seconds left give 14499 / 2000 = 7 a step, 280 in all, and
    // a full 20 seconds would give 400.
    void drain(Millis timeLeft) {
        bar.stop();
        bar.setColor(theme::greenTile);
        const Score pIncrease = (timeLeft + timePerPoint - 1ms) / timePerPoint;
        const double share = 1.0 * timeLeft / levelTime;
        const auto addPoints = [this, pIncrease, share] {
            game.addScore(pIncrease);
            // drained goes up inside this call, and the lines below rely on the new value.
            panel->timeBonus.setText(numbered("+", pIncrease * ++drained));
            bar.setShare(share * (drainSteps - drained) / drainSteps);
            if (drained == drainSteps) payHearts(0);
        };
        every(frameTime, addPoints, drainSteps);
    }

    // Pays one heart for each call and calls itself again when that heart has landed, so the
    // hearts fly one after another. With three left the line reads +0, +100, +200, +300, and then
    // the buttons appear. A level can only be won with at least one heart, so the first call
    // always has one to pay.
    void payHearts(Score paid) {
        panel->heartBonus.setText(numbered("+", paid));
        if (lives == 0) return panel->ways.show();

        game.playSound(Sound::Found);
        Node& flying = hearts.heart(--lives);
        flying.tween({.centre = paidHeartPlace - top_bar::lives.origin()}, heartFlight, Ease::Linear,
                     [this, &flying, paid] {
                         flying.hide();
                         game.addScore(heartPoints);
                         pop(*panel->heartBonus.parent());
                         payHearts(paid + heartPoints);
                     });
    }

    SpellingClip& game;
    const SpellingList& rows;
    Action goOn;
    int limit; ///< right judgements still needed
    SpellingCard& card;
    SpellingBar& bar;
    VerdictButtons& answers;
    AnswerMark& tick;
    Label& limitView;
    LivesRow& hearts; ///< never counted down, since the level moves and hides them itself
    Ref<CompletePanel> panel;
    // Hearts below this index are still held; losing one and paying one both take from the top.
    int lives = heartCount;
    int drained = 0;
    // Whether the word now on the card is spelt right.
    bool correct = false;
};

} // namespace

SpellingChallenge::SpellingChallenge(Node& parent, AppShell& appShell)
    : SpellingClip{parent, appShell, verdict_layout::headerHeight}, rows{readSpellings(library())} {
    addExit().onPress([this] { handOver(); });
    nextLevel();
}

// The old level goes before the new one is added. The handler captures the clip and not the level,
// because the level is removed while its own button press is being handled.
void SpellingChallenge::nextLevel() {
    playfield.removeChildren();
    playfield.add<Level>(*this, rows, ++level, [this] {
        playSound(Sound::clickSound);
        nextLevel();
    });
}

} // namespace quorbix
