/*
 * Walks the whole menu with one player and checks that each entry's emoji can be drawn. For games
 * that can be played it also checks that the rules fit the fonts, then opens the how-to page and
 * looks for a picture, uncut text and readable sizes.
 */
#include "hosts/common/cairo_typesetter.hpp"
#include "shell/screens/help_page.hpp"
#include "support/player.hpp"

#include <gmock/gmock.h>

namespace quorbix {
namespace {

TEST(HelpPages, EveryMenuEntryHasAPictureAndRulesThatCanBeRead) {
    CairoTypesetter fonts{testLibrary().folder() / "fonts"};
    Player player;
    for (const MenuEntry& entry : menuEntries()) {
        SCOPED_TRACE(entry.title);
        EXPECT_TRUE(fonts.hasEmoji(entry.firstMode().picture));
        // An entry without a playable game still needs its picture, so this skip comes after the
        // emoji check.
        if (!player.shell().isPlayable(entry.firstMode().game)) continue;

        const Help help = Help::of(entry, testLibrary());
        EXPECT_THAT(help.rules.size(), testing::AnyOf(2, 3, 4));
        for (const Help::Rule& rule : help.rules)
            EXPECT_TRUE(fonts.hasIcon({rule.icon}) && fonts.canSet(rule.text)) << rule.text;

        player.openHowTo(entry.firstMode().game);
        EXPECT_THAT(player.nodesUnder("page/picture"), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(player.cutTexts(), testing::IsEmpty());
        for (const NodeView& rule : player.nodes("rule")) EXPECT_GE(rule.textSize, 16) << rule.text;
    }
}

} // namespace
} // namespace quorbix
