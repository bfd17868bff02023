/*
 * Checks the figures that the battle result dialog draws from the game's battle data. The damage
 * test feeds in numbers, taps a tab and reads the cells, since each tab takes its shares from its
 * own group of characters. The other test looks at the picture shown for a promoted character.
 */
#include "ui/battle/battle_result.h"

#include "game/brindor_game.h"
#include "render/animation/frame_animation_library.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace ferrowick::test {
namespace {

TEST(SettingsBattleResult, SharesAreThoseOfTheTabAndOutliveTheBattle) {
    Player player;
    player.startBare();
    BrindorGame& game = BrindorGame::instance();
    openDialog<GLayerBattleResult>();
    player.tap("Button_Tab_Coin");
    EXPECT_EQ(player.text("Text_Message"), localized("title_noti_playbattlefirst"));
    EXPECT_FALSE(player.sees("Node_Coin"));

    // An entry of zero is enough to count as a battle, and a total of zero must still give a
    // percentage.
    game.battleData.updateDamage("Gadget_Cannon", 0);
    player.tap("Button_Tab_All");
    EXPECT_EQ(player.text("TableViewCell_0/Text_Percent"), "0.00%");

    game.battleData.updateDamage("Gadget_Cannon", 300);
    game.battleData.updateDamage("Archer_1", 100);
    game.battleData.updateDamage("Gadget_IceBox", 100);
    game.battleData.setCoinEarn(12345);
    // The total is 500, so the cannon's 300 is 60 percent. Cells count from 0 and ranks from 1.
    player.tap("Button_Tab_All");
    EXPECT_EQ(player.text("TableViewCell_0/Text_Percent"), "60.00%");
    EXPECT_EQ(player.text("TableViewCell_2/Text_Rank"), "3");
    player.tap("Button_Tab_Hero");
    EXPECT_EQ(player.text("Text_Message"), localized("title_noti_noherodamage"));
    EXPECT_FALSE(player.sees("TableView"));
    player.tap("Button_Tab_Coin");
    EXPECT_EQ(player.text("Node_Coin/Text_Coin"), "12,345");

    player.tap("Button_Tab_Gadget");
    // Among gadgets alone the total is 400, so 100 is 25 percent. Redrawing the cell after the
    // reset shows that the dialog works from figures of its own.
    game.resetBattleData();
    static_cast<ListViewBase*>(player.find("ListCharacterDamageBattle"))->updateData(1);
    EXPECT_EQ(player.text("TableViewCell_1/Text_Damage"), "100.00");
    EXPECT_EQ(player.text("TableViewCell_1/Text_Percent"), "25.00%");
}

TEST(SettingsBattleResult, APromotedFormIsDrawnAsItsBaseFormIsFramed) {
    Player player;
    player.startBare();
    BrindorGame& game = BrindorGame::instance();
    game.getCharacterData("Gadget_Cannon")->setScale(0.9f);
    // Only the base form was given the scale of 0.9, while the picture must be the promoted form's
    // own.
    game.battleData.updateDamage("Gadget_Cannon_Rocket", 50);
    openDialog<GLayerBattleResult>();
    const auto* avatar = dynamic_cast<const engine::Sprite*>(player.find("TableViewCell_0/Sprite_Avatar"));
    ASSERT_TRUE(avatar);
    EXPECT_FLOAT_EQ(avatar->scale().x, 0.9f);
    EXPECT_EQ(avatar->frame(),
              FrameAnimationLibrary::getFirstFrame(game.getCharacterData("Gadget_Cannon_Rocket")->getAvatar()));
}

} // namespace
} // namespace ferrowick::test
