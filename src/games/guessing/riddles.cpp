/*
 * Runs a guessing game in which the answer to a riddle is uncovered letter by letter, and one
 * hidden tile in each riddle can be opened for points. nextItem draws a row and keeps it, because
 * itemShown and solved read its cells later. Each round starts with the riddle masked until the
 * banner has gone.
 */
#include "games/guessing/riddles.hpp"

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
enum Column { Answer, Riddle };

constexpr int lives = 2;
constexpr Score missCost = 10;
constexpr Score hintCost = 10;
constexpr Score solvedPoints = 50;
constexpr Score lastRiddlePoints = 100;

constexpr Rect riddleBox = band(128, 180);
/// A long riddle is set smaller.
constexpr double riddleSize = 24;
constexpr Rect boardArea = band(318, 152, 20);
constexpr Rect hintOfferBox = band(474, 28);

class Riddles final : public LetterGuessEngine {
public:
    Riddles(Node& parent, AppShell& appShell)
        : LetterGuessEngine{parent,
                            appShell,
                            {.missTime = 0s,
                             .clockRuns = false,
                             .heedsRelax = false,
                             .board = {.area = boardArea, .largestScale = 1.3},
                             .panel = {.stars = {.solved = true, .lastSolved = true}}}},
          rows{library().table("guessing/riddles"), random()} {
        showJoke();
    }

private:
    Item nextItem() override {
        // Must be kept in the member: the engine gets only the answer, and the riddle is read from
        // here afterwards.
        row = rows.draw();
        return {row[Answer], lives};
    }

    void itemShown() override {
        life->dropWarning();
        clock->setIcon({}); // its number stands still
        // Set anew for each riddle, so an unused hint is not carried over.
        hints = 1;
        hintOffer =
            view->add<Label>("hintOffer", hintOfferBox, fmt::format("Tap a hidden tile for a hint (-{})", hintCost),
                             TextStyle::sentence(16, theme::white));
        // The handlers belong to the tiles of this round's board, so they are attached again for
        // each riddle.
        for (GuessTile* tile : holder->tiles()) tile->onPress([this, tile] { showHint(*tile); });
        addClue("tf_guess", riddleBox, toUpper(row[Riddle]), riddleSize);
        // Comes after addClue, so that the mask is laid over the riddle and not under it.
        maskUntilBannerEnds();
    }

    void maskUntilBannerEnds() {
        auto& maska = view->add<Card>("maska", riddleBox, CardStyle::flat(colors().bottom));
        maska.add<Picture>("picture", maska.bounds().centred({70, 70}), entry.picture);
        showMute(false);
        // Runs long after this function has returned; maska refers to a node held by view, not to
        // a local, so the capture still holds then.
        const auto hideMask = [this, &maska] {
            vanish(maska);
            showMute(true);
        };
        view->add<RoundBanner>(roundText(level), bannerTime, hideMask).makeCover();
    }

    void showHint(GuessTile& tile) {
        // A second tap, or one on an open tile, costs nothing.
        if (hints == 0 || !tile.isHidden()) return;
        --hints;
        hintOffer.remove();
        playSound(Sound::ComboSound, 2);
        tile.uncover();
        // The cost is booked before checkComplete, since the hint may have opened the last hidden
        // letter and so end the round.
        award(-hintCost);
        checkComplete();
    }

    void hit() override { playSound(Sound::clickSound); }

    void missed() override {
        playSound(Sound::wrong, 0.7);
        award(-missCost);
    }

    void solved() override {
        // If the hint was used, showHint has removed the offer before.
        hintOffer.remove();
        // 50 points, and 50 + 100 = 150 for the last riddle.
        award(solvedPoints + (isLastItem() ? lastRiddlePoints : 0));
        hideScore(fmt::format("{} {}", row[Riddle], row[Answer]));
        // Must come before the new sounds, or it would cut them off too.
        shell.stopAllSounds();
        playSound(Sound::Ding);
        if (isLastItem()) playSound(Sound::konecSound);
    }

    void failed(Failure /*cause*/) override {
        hintOffer.remove();
        showOnClock("GAME OVER");
    }

    Deck<Row> rows;
    Row row;
    int hints = 0;
    Ref<Label> hintOffer;
};

} // namespace

void addRiddles(GameList& list) { list.add<Riddles>(Game::Riddles); }

} // namespace quorbix
