#include "games/grammar/pair_typing.hpp"

#include "games/common/deck.hpp"
#include "games/common/letter_guess_engine.hpp"
#include "games/grammar/pair_dealer.hpp"
#include "ui/banners.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

/// The cells of a row.
enum Column { Word, Partner };

constexpr int lives = 5;
constexpr Score hitPoints = 5;
constexpr Score solvedPoints = 50;
constexpr Score lastWordPoints = 200;
constexpr Millis introTime = 750ms;
constexpr Millis longBannerTime = 41 * frameTime;

constexpr Rect questionBox = band(132, 150);
constexpr Rect boardArea = band(296, 200, 15);

class PairTyping final : public LetterGuessEngine {
public:
    PairTyping(Node& parent, AppShell& appShell, WordRelation wordRelation)
        : LetterGuessEngine{parent,
                            appShell,
                            {.limit = 180s,
                             .heedsRelax = false,
                             .board = {.area = boardArea, .largestScale = 1.4, .scaleStep = 0.05},
                             .moreGames = {.solved = true, .lastSolved = true, .failed = true}}},
          relation{wordRelation}, rows{library().table(relation.table), random()} {
        showMute(false);
        playIntro(introTime, [this] { showJoke(); });
    }

private:
    Item nextItem() override {
        row = rows.draw();
        return {row[Partner], lives};
    }

    void itemShown() override {
        addClue("tf_text", questionBox, fmt::format("{} OF '{}' IS?", relation.noun, toUpper(row[Word])), 28);
        view->add<RoundBanner>(roundText(level), longBannerTime);
    }

    void hit() override {
        playSound(Sound::Closed, 2);
        award(hitPoints);
    }

    void missed() override { playSound(Sound::wrong, 0.7); }
    void solved() override { award(clock->time().count() + solvedPoints + (isLastItem() ? lastWordPoints : 0)); }

    const WordRelation relation;
    Deck<Row> rows;
    Row row;
};

} // namespace

void addPairTyping(GameList& list) {
    list.add<PairTyping>(Game::Synonyms3, synonymy);
    list.add<PairTyping>(Game::Antonyms3, antonymy);
}

} // namespace quorbix
