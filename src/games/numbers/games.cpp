/*
 * Fills the game list with the number games, pairing a clip class with the Game value it is listed
 * under. The two names can differ, as EdgeSums under Game::ZidoZizev shows, so look here for the
 * class behind a game. The tile pictures come last, from a function of their own.
 */
#include "games/numbers/games.hpp"

#include "games/numbers/edge_sums.hpp"
#include "games/numbers/find_formula.hpp"
#include "games/numbers/formula_crush.hpp"
#include "games/numbers/left_or_right.hpp"
#include "games/numbers/math_pairs.hpp"
#include "games/numbers/math_test.hpp"
#include "games/numbers/signed_pairs.hpp"
#include "games/numbers/sum_flood.hpp"
#include "games/numbers/tile_pictures.hpp"
#include "games/numbers/true_or_false.hpp"

namespace quorbix {

void addNumberGames(GameList& list) {
    list.add<LeftOrRight>(Game::LeftOrRight);
    list.add<FormulaCrush>(Game::ZiverAziVoviz);
    list.add<MathTest>(Game::MathTest);
    list.add<TrueOrFalse>(Game::TrueOrFalse);
    list.add<EdgeSums>(Game::ZidoZizev);
    list.add<SignedPairs>(Game::ZorIvaziru);
    list.add<FindFormula>(Game::FindFormula);
    list.add<SumFlood>(Game::RuvuZiriv);
    list.add<MathPairs>(Game::MathPairs);
    addNumberTilePictures(list);
}

} // namespace quorbix
