/*
 * Registers the board games in the list, tying a clip class to its game entry, and then adds their
 * help pictures.
 */
#include "games/arcade/boards/games.hpp"

#include "games/arcade/boards/balloons.hpp"
#include "games/arcade/boards/bubble_swap.hpp"
#include "games/arcade/boards/colonies.hpp"
#include "games/arcade/boards/diamond_dig.hpp"
#include "games/arcade/boards/four_dots.hpp"
#include "games/arcade/boards/gift_swap.hpp"
#include "games/arcade/boards/hearts.hpp"
#include "games/arcade/boards/jungle_collapse.hpp"
#include "games/arcade/boards/move_pictures.hpp"

namespace quorbix {

void addArcadeBoardGames(GameList& list) {
    list.add<Balloons>(Game::VoridareDar);
    list.add<DiamondDig>(Game::ZuvarudeVedi);
    // One class serves three entries; the mode given after the entry is what tells them apart, and
    // the constructor takes it as its third argument.
    list.add<Hearts>(Game::TheHearts1, Hearts::Mode::Moves);
    list.add<Hearts>(Game::TheHearts2, Hearts::Mode::Timed);
    list.add<Hearts>(Game::TheHearts3, Hearts::Mode::Challenge);
    list.add<JungleCollapse>(Game::JungleCollapse);
    list.add<Colonies>(Game::Colonies);
    list.add<GiftSwap>(Game::DuzezuvadOraru);
    list.add<BubbleSwap>(Game::Darozeza);
    list.add<FourDots>(Game::FourDots);
    addBoardMovePictures(list);
}

} // namespace quorbix
