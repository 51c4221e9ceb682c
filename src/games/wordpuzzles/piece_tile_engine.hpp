// BROKEN SENTENCES, BROKEN WORDS and PREPOSITIONS TEST: tiles are tapped in order, and the seconds left are paid.
#pragma once

#include "games/common/counted_lives.hpp"
#include "games/wordpuzzles/piece_puzzles.hpp"
#include "games/wordpuzzles/piece_sheet.hpp"
#include "games/wordpuzzles/piece_tiles.hpp"
#include "shell/game_clip.hpp"
#include "ui/clock.hpp"
#include "ui/effects.hpp"

namespace quorbix {

struct PieceTileRules {
    std::string_view table;
    std::size_t shortestEntry = 0; ///< rows whose first cell is shorter are left out
    PiecePuzzle (*makePuzzle)(Deck<Row>& rows, Random& random);
    int rounds = 10;
    int lives = 10;
    Seconds clock;
    Score rightPoints = 0;
    Score wrongCost = 5;
    int shakeFrames = 15;
    Millis pause = 0ms; ///< from the last piece to the round's end
    bool placesLastPiece = false;
    bool hasHint = false;

    struct Look {
        /// Stands in the answer area until the first tap. A game without it shows each round's prompt there.
        std::string_view advice;
        int answerLines;
        double textSize;
        bool centresSource = false;
        bool hasPracticeBadge = false;
    } look;
};

class PieceTileEngine final : public GameClip {
public:
    PieceTileEngine(Node& parent, AppShell& appShell, const PieceTileRules& gameRules);

private:
    void addControls();
    void ready();
    void initSentence();
    void showRound();
    void tapWord(WordPiece& tile);
    void punish(WordPiece& tile);
    void addHint();
    void checkLevelComplete();
    void wordComplete();
    void showNext();
    void showEnd();
    void changeColor();
    void takeTime(Seconds loss) { clock.set(std::max(clock.time() - loss, 0s)); }

    bool showsPrompts() const { return rules.look.advice.empty(); }
    bool isSolved() const { return tiles->placedCount() == puzzle.expected.size(); }
    const std::string& expectedPiece() const { return puzzle.expected.at(tiles->placedCount()); }

    const PieceTileRules rules;
    Deck<Row> rows;
    PiecePuzzle puzzle;
    int round = 1;
    Timer colorTurn;

    Card& header;
    PieceSheet& sheet;
    Node& tileLayer;
    Ref<PieceTiles> tiles;
    Clock& clock;
    CountedLives& life;
    Pill& tfRound;
    Node& roundPips;
    Button& btnBc;
    Button& btnHint;
    Button& btnNext;
    AnswerMark& tick;
};

} // namespace quorbix
