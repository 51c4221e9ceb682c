/*
 * Races the car with simulated flicks and checks the speed shown, the sounds, the result panel and
 * what is stored. Each race goes through flick, which presses on the car and lets go some distance
 * away after a given time; the tests then wait for mcOver or leave early. The two games share
 * their rules here but keep their best results under separate keys.
 */
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

using testing::ElementsAre;

/// From the car, once the race listens.
void flick(Player& player, Point way, Millis time) {
    player.wait(200ms);
    const Point car = player.node("ball").centre();
    player.down(car);
    // The time held sets the speed. 200 units in 300ms, which is 12 frames, show as 20, and 100
    // units in one frame show as 120: both are 1.2 times the units per frame.
    player.wait(time);
    player.up(car + way);
}

TEST(FlickRace, StopOnTheTrackAdds25AndEveryRaceIsSaved) {
    for (const auto& [game, key, otherKey] :
         {std::tuple{Game::DerivEvoda1, "best1", "best2"}, std::tuple{Game::DerivEvoda2, "best2", "best1"}}) {
        Player player{game};
        for (const int race : {1, 2}) {
            flick(player, {0, -200}, 300ms);
            EXPECT_EQ(player.text("info"), "20");
            EXPECT_TRUE(player.isLooping(Sound::Engine));
            EXPECT_EQ(player.waitFor("mcOver"), 79 * frameTime);
            EXPECT_FALSE(player.isLooping(Sound::Engine));
            // Reading the sounds also empties the list, or the second race would find those of the
            // first here too.
            EXPECT_THAT(player.sounds(), ElementsAre(Sound::Motor2, Sound::Engine, Sound::SuccessSound));

            EXPECT_EQ(player.text("mcOver/info"), "33");
            EXPECT_EQ(player.text("tf_best"), "YOUR BEST: 33");
            // The second race merely equals the best, which is no record, though the total still
            // grows from 33 to 66.
            EXPECT_EQ(player.shows("mcRecord"), race == 1);
            EXPECT_EQ(player.storedNumber("quorbixes", "total"), 33 * race);
            player.tap("btnRestart");
        }
        player.killAndRestart();
        EXPECT_EQ(player.storedNumber("brosquel", key), 33);
        EXPECT_EQ(player.storedNumber("brosquel", otherKey), 0);
    }
}

TEST(FlickRace, CrashKeepsTheDistanceAndCanBeSubmittedOnce) {
    Player player{Game::DerivEvoda1};
    // The car is off the track 136 units to the side, which is 544 up the road.
    flick(player, {50, -200}, 300ms);
    player.waitFor("mcOver");
    EXPECT_EQ(player.text("mcOver/info"), "5");
    EXPECT_EQ(player.sounds().back(), Sound::RacingDied);
    EXPECT_FALSE(player.isLooping(Sound::Engine));

    player.tap("btnSubmit");
    EXPECT_TRUE(player.shows("leaderboard"));
    EXPECT_FALSE(player.shows("mcOver/btnSubmit"));
}

TEST(FlickRace, PressAboveTheLineIsIgnoredAndReleaseBelowItCrashesWithNothing) {
    Player player{Game::DerivEvoda1};
    player.wait(200ms);
    player.drag({{200, 500}, {200, 300}});
    EXPECT_THAT(player.sounds(), testing::IsEmpty());

    flick(player, {0, -20}, 100ms);
    // Read without a wait, since the panel must be there as soon as the finger lifts. The car
    // never sets off, so neither Motor2 nor Engine is heard.
    EXPECT_EQ(player.text("mcOver/info"), "0");
    EXPECT_THAT(player.sounds(), ElementsAre(Sound::RacingDied));
}

TEST(FlickRace, InstantFlickCountsAsOneFrameAndLeavingStopsTheEngine) {
    Player player{Game::DerivEvoda1};
    flick(player, {0, -100}, 0ms);
    EXPECT_EQ(player.text("info"), "120");
    player.wait(1s);
    player.tap("btnExit");
    EXPECT_EQ(player.state(), "menu");
    EXPECT_FALSE(player.isLooping(Sound::Engine));
    EXPECT_EQ(player.storedNumber("quorbixes", "total"), 0);

    player.open(Game::DerivEvoda2);
    flick(player, {0, -100}, 0ms);
    player.openMenu();
    EXPECT_FALSE(player.isLooping(Sound::Engine));
}

} // namespace
} // namespace quorbix
