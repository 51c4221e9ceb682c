/*
 * Runs two games of ten rounds on long texts, with the source named below the board. Lives are one
 * store for the whole game: nextItem hands them to the engine, and solved saves what is left for
 * the next round. The first round follows an intro, and each later one follows the pause scene
 * that showNext puts in place of the old view; both lead to showJoke.
 */
#include "games/guessing/sayings.hpp"

#include "games/common/deck.hpp"
#include "games/common/letter_guess_engine.hpp"
#include "ui/banners.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

/// The cells of a row.
enum Column { Text, Source };

constexpr int livesAtStart = 15;
constexpr Score hitPoints = 5;
constexpr Score missCost = 2;
constexpr Score pointsPerLevel = 50;
constexpr Score lifePoints = 100;
constexpr Millis pause = 750ms;

constexpr Rect boardArea = band(142, 300, 6);
constexpr double sourceGap = 15;
constexpr double sourceHeight = 28;
constexpr Rect pausePictureBox = Rect::around({stageBox.centre().x, 236}, {70, 70});

class Sayings final : public LetterGuessEngine {
public:
    /// `lead` stands before the name of the source.
    Sayings(Node& parent, AppShell& appShell, std::string_view table, std::string_view lead)
        : LetterGuessEngine{parent,
                            appShell,
                            {.maxLevels = 10,
                             .limit = 180s,
                             .missTime = 5s,
                             .clockName = "tf_limit",
                             .clockFormat = Clock::Format::TimeText,
                             .board = {.area = boardArea, .wordSpacer = 10},
                             .charkeys = Keyboard::standardKeys,
                             .spentKeyAlpha = 0,
                             .panel = {.stars = {.solved = true}}}},
          sourceLead{lead}, rows{library().table(table), random()} {
        showMute(false);
        playIntro(pause, [this] { showJoke(); });
    }

private:
    // Used for the round's heading as well as for the award, so the two agree; level 3 gives 150.
    Score levelScore() const { return level * pointsPerLevel; }

    Item nextItem() override {
        row = rows.draw();
        // The full store goes first and the present one last: after a round that ended with 9
        // lives, this is the text, 15 and 9.
        return {row[Text], livesAtStart, lives};
    }

    void itemShown() override {
        showMute(true);
        tfRound->setText(fmt::format("{} (+{})", roundText(level), levelScore()));
        // Placed from the bottom of the finished board and not at a fixed height, so it follows
        // the board when that is taller or shorter.
        view->add<Label>("tf_by", band(holder->boxOnStage().bottom() + sourceGap, sourceHeight),
                         fmt::format("{}{}", sourceLead, toUpper(row[Source])), TextStyle{19, theme::gold});
    }

    void hit() override {
        award(hitPoints);
        playSound(Sound::Found);
    }

    void missed() override {
        // Takes no more than there is, so the score stops at 0: with 1 point left, a miss costs 1
        // and not 2.
        award(-std::min(missCost, score()));
        playSound(Sound::combo, 0.7);
    }

    void solved() override {
        // Must come before the award, which counts the lives on the last item, and before
        // nextItem, which passes them on.
        lives = life->lives();
        // Level 10 solved with 60 seconds and 4 lives left gives 500 + 60 + 400 = 960.
        award(levelScore() + clock->time().count() + (isLastItem() ? lives * lifePoints : 0));
        showOnClock("COMPLETE");
        shell.stopAllSounds();
        playSound(Sound::SuccessSound);
    }

    void failed(Failure cause) override {
        // Only the loss of the last life cuts the other sounds; after any other cause they may run
        // on.
        if (cause == Failure::Lives) shell.stopAllSounds();
        playSound(Sound::endSound);
        showOnClock("FAILED");
    }

    void showNext() override {
        view.remove();
        showMute(false);
        // Added to the game itself, because view has just been removed.
        Node& interval = add("pause");
        interval.makeCover();
        popIn(interval.add<Picture>("picture", pausePictureBox, entry.picture));
        // The level still is that of the solved round while the banner stands, hence the + 1.
        interval.add<RoundBanner>(roundText(level + 1), pause, [this, &interval] {
            interval.remove();
            showJoke();
        });
    }

    // A view, so the lead must outlive the game; addSayings passes literals.
    const std::string_view sourceLead;
    Deck<Row> rows;
    Row row;
    int lives = livesAtStart; ///< as the last solved round left them
};

} // namespace

void addSayings(GameList& list) {
    list.add<Sayings>(Game::FamousQuotes, "guessing/quotations", "BY ");
    list.add<Sayings>(Game::MurphysLaws, "guessing/laws", "");
}

} // namespace quorbix
