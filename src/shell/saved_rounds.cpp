/*
 * Looks after the shell's share of saved rounds: a table names each game's score and fresh-save
 * keys, and both methods walk through it.
 */
#include "shell/saved_rounds.hpp"

#include <array>

namespace quorbix {

namespace {

struct SavedGame {
    Game game;
    std::string_view scoreKey; ///< above 0 while a round is saved
    std::string_view freshKey;
    // True for a game whose saved round stays when a relaxed round ends.
    bool outlastsRelax = false;
};

constexpr auto savedGames = std::to_array<SavedGame>({
    {Game::WordGram, "score11", "freshSave"},
    {Game::Vuzezuz, "score7", "freshsave2"},
    {Game::ZivoVidorid, "wordconnect_score", "wordconnect_freshsave", true},
    {Game::WordTower, "wordtower_score", "wordtower_freshsave"},
});

} // namespace

SavedRounds::SavedRounds(Store& store) : values{store} {
    const StoreValue empty{StoreValue::List{}};
    values.defaultGroup({{"saved7", empty}, {"freshsave2", 0}, {"score7", 0}});
    values.defaultGroup(
        {{"wordconnect", empty}, {"wordconnect_freshsave", 0}, {"wordconnect_score", 0}, {"wordconnect_limit", 180}});
    values.defaultGroup(
        {{"wordtower", empty}, {"wordtower_freshsave", 0}, {"wordtower_score", 0}, {"wordtower_skips", 0}});
}

bool SavedRounds::takeFreshSave() {
    bool isFresh = false;
    for (const SavedGame& saved : savedGames) {
        // The loop goes on after a hit, so that every raised flag is lowered and the next call
        // returns false until a game raises one again.
        if (values.number(saved.freshKey) != 1) continue;
        isFresh = true;
        values.set(saved.freshKey, 0);
        values.flush();
    }
    return isFresh;
}

void SavedRounds::discard(Game game, bool wasRelaxed) {
    for (const SavedGame& saved : savedGames) {
        // Zeroing the score is enough, as a round counts as saved only above 0. A relaxed
        // ZivoVidorid keeps its score, a relaxed WordTower loses it.
        if (saved.game == game && !(wasRelaxed && saved.outlastsRelax)) values.set(saved.scoreKey, 0);
    }
    values.flush();
}

} // namespace quorbix
