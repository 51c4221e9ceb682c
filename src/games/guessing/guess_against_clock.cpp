/*
 * Plays three guessing games with one class, each described by a constant Subject that gives the
 * table, the levels, the rule for lives and the place of the board. The engine gets each text from
 * nextItem and reports what becomes of it through the other overrides. The drawn text is kept
 * until solved, which may still need it.
 */
#include "games/guessing/guess_against_clock.hpp"

#include "games/common/deck.hpp"
#include "games/common/letter_guess_engine.hpp"
#include "ui/banners.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Score solvedPoints = 50;
constexpr Score lastItemPoints = 450;
constexpr int fewestJokeLives = 2;
constexpr int mostJokeLives = 3;
constexpr int absentLettersWithoutLife = 3;
constexpr int livesPerName = 6;

constexpr Rect sceneBox = band(142, 136);
constexpr Rect captionBox = band(292, 34);

/// What is hidden in one of the three games.
struct Subject {
    // A view, as are picture and caption, so each must point at text that outlives the game; the
    // literals in this file do.
    std::string_view table;
    int maxLevels;
    int (*livesFor)(std::string_view text);
    GuessBoard::Layout board;
    // Decides whether solved hands the text on to hideScore.
    bool isShared = false;
    std::string_view picture; ///< with the caption, above a board of one line
    std::string_view caption;
};

/// The more keys there are to miss, the more lives.
int jokeLives(std::string_view joke) {
    // find heeds case, so the joke is put in capitals first; otherwise its small letters would
    // count as absent keys.
    const std::string capitals = toUpper(joke);
    const auto isAbsent = [&](char letter) { return capitals.find(letter) == std::string::npos; };
    const auto absent = static_cast<int>(std::ranges::count_if(Keyboard::alphabeticalKeys, isAbsent));
    // A joke that lacks 4 keys would get 4 - 3 = 1 life and is raised to 2; one that lacks 12
    // would get 9 and is held at 3.
    return std::clamp(absent - absentLettersWithoutLife, fewestJokeLives, mostJokeLives);
}

// Takes the name only to fit the livesFor pointer, which jokeLives shares.
int nameLives(std::string_view /*name*/) { return livesPerName; }

constexpr Subject names(std::string_view table, std::string_view picture, std::string_view caption) {
    return {.table = table,
            .maxLevels = 8,
            .livesFor = nameLives,
            .board = {.area = band(340, 130), .largestScale = 1.4},
            .picture = picture,
            .caption = caption};
}

constexpr Subject jokes{
    .table = "guessing/jokes", .maxLevels = 5, .livesFor = jokeLives, .board = {band(124, 382, 6)}, .isShared = true};

class GuessAgainstClock final : public LetterGuessEngine {
public:
    GuessAgainstClock(Node& parent, AppShell& appShell, const Subject& hidden)
        : LetterGuessEngine{parent,
                            appShell,
                            {.maxLevels = hidden.maxLevels,
                             .board = hidden.board,
                             .panel = {.stars = {.solved = true}, .moreGames = {.lastSolved = true, .failed = true}}}},
          subject{hidden}, texts{library().column(subject.table), random()} {
        // Only the jokes leave the picture empty, and their board area starts at 124, where it
        // would run into the scene.
        if (!subject.picture.empty()) addScene();
        showJoke();
    }

private:
    void addScene() {
        auto& disc = bc.add<Card>("disc", sceneBox.centred({sceneBox.height, sceneBox.height}),
                                  CardStyle::flat(theme::white.faded(0.9), theme::pillCorner));
        disc.add<Picture>("picture", disc.bounds().inset(30), subject.picture);
        bc.add<Label>("caption", captionBox, std::string{subject.caption}, TextStyle{22, theme::white});
    }

    Item nextItem() override {
        text = texts.draw();
        // For a name the lives are fixed, but for a joke they are worked out from the text just
        // drawn.
        return {text, subject.livesFor(text)};
    }

    void itemShown() override {
        clock->setVisible(!isRelaxed());
        showMute(false);
        view->add<RoundBanner>(roundText(level), bannerTime, [this] { showMute(true); });
    }

    void hit() override { playSound(Sound::Ding, 0.5); }
    void missed() override { playSound(Sound::wrong, 0.7); }

    void solved() override {
        // With 20 seconds left this is 20 + 50 = 70 points, and 520 on the last item.
        award(clock->time().count() + solvedPoints + (isLastItem() ? lastItemPoints : 0));
        hideScore(subject.isShared ? text : "");
        playSound(isLastItem() ? Sound::konecSound : Sound::ComboSound);
    }

    void failed(Failure /*cause*/) override { showOnClock("GAME OVER"); }

    // Must stay declared before texts, whose initialiser reads subject.table: members are built in
    // the order of their declaration.
    const Subject subject;
    Deck<std::string> texts;
    std::string text;
};

} // namespace

void addGuessesAgainstClock(GameList& list) {
    list.add<GuessAgainstClock>(Game::GuessJokes, jokes);
    list.add<GuessAgainstClock>(Game::GuessAnimals, names("common/animals", "🐾", "WHICH ANIMAL IS IT?"));
    list.add<GuessAgainstClock>(Game::GuessCountries, names("common/countries", "🌍", "WHICH COUNTRY IS IT?"));
}

} // namespace quorbix
