// Buttons act as the finger goes down on them; a few closers wait until it comes up.
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

enum class Moment { Down, Up };

// One button and the way to it. reach leads a fresh player to the screen, acts names the half of
// the tap that must do the work, and hasActed looks for its effect. where is the label of a
// failure, but the value "welcome" also chooses how the player starts.
struct Case {
    std::string_view where;
    std::function<void(Player&)> reach;
    std::string_view button;
    Moment acts;
    /// Holds once the button has acted, and no longer if it acted twice.
    std::function<bool(Player&)> hasActed;
};

// The rounds end without a word and the player is left on the last game-over screen. Four of them
// are what brings up the rate dialog in the cases below.
void endRounds(Player& player, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        player.open(Game::WordMaster);
        player.tap("btnExit");
    }
}

// The checks copy only the view, so the characters of the name must outlive them; here they are
// literals.
const auto stays = [](std::string_view name) { return [name](Player& player) { return player.shows(name); }; };
const auto goes = [](std::string_view name) { return [name](Player& player) { return !player.shows(name); }; };
const auto reaches = [](std::string_view state) { return [state](Player& player) { return player.state() == state; }; };
// Fits buttons that toggle: btnMute looks off after one action and would be back on after a
// second, which the check then refuses.
const auto looks = [](std::string_view name, std::string_view look) {
    return [name, look](Player& player) { return player.node(name).look == look; };
};
const auto nothing = [](Player&) {};

TEST(TouchMoment, ButtonsActOnTheDownAndTheNamedClosersOnTheUpOnce) {
    const std::vector<Case> cases{
        {"menu", nothing, "btnPrivacy", Moment::Down, stays("mcPrivacy")},
        {"side menu", [](Player& p) { p.tap("btnPrivacy"); }, "btnClose", Moment::Down, goes("mcPrivacy")},
        {"side menu", [](Player& p) { p.tap("btnPrivacy"); }, "btnSettings", Moment::Down, stays("settings")},
        {"settings",
         [](Player& p) {
             p.tap("btnPrivacy");
             p.tap("btnSettings");
         },
         "btnScreen", Moment::Down, looks("btnScreen", "on")},
        {"menu", nothing, "btnChall", Moment::Down, stays("mcChallenge")},
        {"menu", nothing, "btn1", Moment::Down, reaches("howto")},
        {"menu", nothing, "btnMute", Moment::Down, looks("btnMute", "off")},
        {"how-to", [](Player& p) { p.openHowTo(Game::WordMaster); }, "btnRelax", Moment::Down, looks("btnRelax", "on")},
        {"how-to", [](Player& p) { p.openHowTo(Game::WordMaster); }, "btnMulti", Moment::Down, stays("mcPlayers")},
        {"how-to", [](Player& p) { p.openHowTo(Game::WordMaster); }, "btnStart", Moment::Down, reaches("g5")},
        {"game over", [](Player& p) { endRounds(p, 1); }, "btnAgain", Moment::Down, reaches("g5")},
        {"game over", [](Player& p) { endRounds(p, 1); }, "btnOver", Moment::Down, reaches("menu")},
        {"game over", [](Player& p) { endRounds(p, 1); }, "btnAdd", Moment::Down, stays("mcSlots")},
        {"game 1", [](Player& p) { p.open(Game::VizuViror); }, "btnExit", Moment::Down, reaches("over")},
        {"game 11", [](Player& p) { p.open(Game::Vuzezuz); }, "btnExit", Moment::Down, reaches("over")},
        {"game 2", [](Player& p) { p.open(Game::WordSearch); }, "btnExit", Moment::Down, reaches("over")},
        {"game 46", [](Player& p) { p.open(Game::GuessAndFind); }, "btnExit", Moment::Up, reaches("menu")},
        {"categories", [](Player& p) { p.tap("btnCategories"); }, "c2", Moment::Down, looks("c2", "selected")},
        {"categories", [](Player& p) { p.tap("btnCategories"); }, "btnExit", Moment::Up, goes("categories")},
        {"categories, a scrolling list",
         [](Player& p) {
             p.tap("btnCategories");
             // The touch must find the list with its thumb there, so the case waits for it.
             p.waitFor("thumb");
         },
         "b1", Moment::Up, reaches("howto")},
        {"rate dialog", [](Player& p) { endRounds(p, 4); }, "btnLater", Moment::Up, goes("dialog")},
        {"rate dialog", [](Player& p) { endRounds(p, 4); }, "btnRate", Moment::Up,
         [](Player& p) { return p.showsText("THANK YOU!"); }},
        {"thank-you dialog",
         [](Player& p) {
             endRounds(p, 4);
             p.tap("btnRate");
         },
         "btnClose", Moment::Up, goes("dialog")},
        {"welcome", nothing, "btnLater", Moment::Up, goes("mcUpdate")},
    };
    for (const Case& touch : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", touch.where, touch.button));
        // The welcome case needs a start with nothing stored and its welcome left open; the others
        // begin with stored data.
        const bool isFirstStart = touch.where == "welcome";
        Player player{isFirstStart ? Player::Options{.keepsWelcome = true}
                                   : Player::Options{.stores = {{"quorbixes", {{"autoSubmit", 2}}}}}};
        touch.reach(player);
        player.wait(200ms);
        // The point is kept for the release, since a button that acts on the down may be gone with
        // its screen by then.
        const Point at = player.down(touch.button);
        // Checked both ways: a button for the down must have acted by now, and one for the up must
        // not have.
        EXPECT_EQ(touch.hasActed(player), touch.acts == Moment::Down);
        player.wait(100ms);
        player.up(at);
        // The check right after the release catches an up that does nothing or a down button
        // acting twice, the next one a late change within 200 ms.
        EXPECT_TRUE(touch.hasActed(player));
        player.wait(200ms);
        EXPECT_TRUE(touch.hasActed(player));
    }
}

} // namespace
} // namespace quorbix
