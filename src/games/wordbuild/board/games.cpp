/*
 * Enters the letter-board games in the game list, each under its own Game value, and adds their
 * help pictures last. One class may serve several entries, told apart by a goal or a puzzle
 * number.
 */
#include "games/wordbuild/board/games.hpp"

#include "games/wordbuild/board/clearing_games.hpp"
#include "games/wordbuild/board/help_pictures.hpp"
#include "games/wordbuild/board/puzzle_words.hpp"
#include "games/wordbuild/board/vido_rirez.hpp"
#include "games/wordbuild/board/vizu_viror.hpp"
#include "games/wordbuild/board/vuzezuz.hpp"
#include "games/wordbuild/board/zivo_vidorid.hpp"

namespace quorbix {

void addLetterBoardGames(GameList& list) {
    list.add<VizuViror>(Game::VizuViror);
    list.add<ZivoVidorid>(Game::ZivoVidorid);
    list.add<PuzzleWords>(Game::PuzzleWords);
    list.add<Vuzezuz>(Game::Vuzezuz);
    list.add<VidoRirez>(Game::VidoRirez1, VidoRirez::Goal::BeatTheClock);
    list.add<VidoRirez>(Game::VidoRirez2, VidoRirez::Goal::TwentyWords);
    list.add<VidoRirez>(Game::VidoRirez3, VidoRirez::Goal::UseUpTheBoard);
    list.add<VavarEzazavidod>(Game::VavarEzazavidod);
    std::size_t puzzle = 0;
    // Puzzles are numbered from 0 in the order of the menu's modes, and the number picks the table
    // row.
    for (const GameEntry& mode : menuEntryOf(Game::ZuZaduvuve1).modes) list.add<ZuZaduvuve>(mode.game, puzzle++);
    addLetterBoardPictures(list);
}

} // namespace quorbix
