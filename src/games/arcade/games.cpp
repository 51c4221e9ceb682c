#include "games/arcade/games.hpp"

#include "games/arcade/climb/anchor_climb.hpp"
#include "games/arcade/jumpers/bridge_walk.hpp"
#include "games/arcade/jumpers/rabbit_jump.hpp"
#include "games/arcade/memory/memory_cards.hpp"
#include "games/arcade/pipes/connections.hpp"
#include "games/arcade/race/flick_race.hpp"
#include "games/arcade/sixteen_sizes.hpp"

namespace quorbix {

namespace {

constexpr RaceRules wideRace{.trackScale = 0.4, .startSpread = 0, .bestKey = "best1", .sea = Color{0x1673B1}};
constexpr RaceRules narrowRace{.trackScale = 0.25, .startSpread = 50, .bestKey = "best2", .sea = Color{0x0E7480}};

/// Lists a game whose how-to picture is made of its own pieces, laid out in a box of one size for all.
template <class Clip> void addIllustrated(GameList& list, Game game, auto... rules) {
    list.add<Clip>(game, rules...);
    list.helpPictures[game] = [](Node& frame) {
        constexpr Size size{320, 120};
        Node& picture = frame.add("pieces", frame.bounds().centred(size));
        picture.setScale(std::min(1.0, frame.bounds().inset(5).height / size.height));
        Clip::illustrate(picture);
    };
}

} // namespace

void addArcadeActionGames(GameList& list) {
    addIllustrated<BridgeWalk>(list, Game::DadeDizAdedav);
    addIllustrated<RabbitJump>(list, Game::DarazuzuzErer);
    addIllustrated<AnchorClimb>(list, Game::ZuvureVevAvazuvo);
    addIllustrated<FlickRace>(list, Game::DerivEvoda1, wideRace);
    list.add<FlickRace>(Game::DerivEvoda2, narrowRace);
    addIllustrated<Connections>(list, Game::Connections);
    list.add<MemoryCards>(Game::MemoryCards);
    addIllustrated<SixteenSizes>(list, Game::SixteenSizes);
}

} // namespace quorbix
