/*
 * Checks item descriptions, the forge, the inventory, its grid and the fame screen against the
 * texts on screen, the game data and the save. Most tests fill the save first, start the game and
 * then tap through a screen; the description and grid tests call the code directly. Squares are
 * addressed by index through cell and tapCell, and what an index means depends on the list shown
 * at that moment, so the order of taps matters. Tests that end in a restart or read the save check
 * that a result was stored and not just displayed.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/effects/particle_emitter.h"
#include "engine/runtime/stage.h"
#include "game/brindor_game.h"
#include "game/descriptions.h"
#include "game/quests/quest_manager.h"
#include "game/rules/fame.h"
#include "support/player.h"
#include "ui/framework/routes.h"
#include "ui/hero/character_chooser.h"
#include "ui/hero/fame/fame_screen.h"
#include "ui/hero/forge/forge_screen.h"
#include "ui/hero/inventory/inventory_screen.h"

namespace ferrowick {
namespace {

using test::Player;

BrindorGame& game() { return BrindorGame::instance(); }

std::string cell(int index) { return fmt::format("ListInventory/TableViewCell_{}/ChooseItemCell", index); }

// Taps the point at the middle of the square instead of addressing the node by its path.
void tapCell(Player& player, int index) { player.tapAt(player.centreOf(cell(index))); }

/// One chest, and a bit of everything else; item 1 has four lines, and item 2 has lost its design.
void prepareBelongings(Player& player) {
    // Must run before the game starts, as it only writes to the save. The tests rely on these ids
    // and quantities.
    test::PreparedSave& save = player.save;
    save.atWave(100).withCoins(500'000).withGems(50).withItem("Treasure", 3, 1).withItem("Merchandise", 3, 2);
    for (const int id : {1, 3, 4, 5, 8, 10})
        save.withItem("CommonItem", id, 4);
    for (const int id : {3, 4, 8})
        save.withItem("Billet", id, 1);
    for (int id = 1; id <= 6; ++id)
        save.withItem("Material", id, 12);
    save.with("INSERT INTO Blueprint(Id, Status) VALUES('Hero_Builder', 0)");
    save.with(
        "INSERT INTO CraftedEquipment(Id, EquipmentId, BilletId, Level, IsNew, CharacterId, ElementType) "
        "VALUES(1, 4, 3, 4, 1, '', 4), (2, 999, 3, 1, 0, '', 1)");
    // The fifth row names ability 999 and does not count among the item's four lines.
    save.with(
        "INSERT INTO CraftedEquipmentAbility(CraftedEquipmentId, EquipmentAbilityId, LineIndex, "
        "RequireTypeUnlock, RequireElementUnlock, Value, ValuePerLevel, ValueAcceleration) VALUES"
        "(1, 1, 1, 1, 4, 10, 2, 0.5), (1, 9, 2, 1, 4, -12.34, 0, 0), (1, 3, 3, 1, 1, 5, 1, 0),"
        "(1, 11, 4, 2, 3, 20, 3, 0), (1, 999, 5, 1, 1, 1, 1, 1)");
}

TEST(EquipmentDescriptions, GiveEachLineItsValueAtTheLevelAndEvenLinesTheirIcon) {
    Player player;
    prepareBelongings(player);
    player.startBare();
    const CraftedEquipmentData& item = *game().craftedEquipments.front();
    const std::string text = describeEquipment(item, 5, [](const auto& line) { return line.getLineIndex() == 4; });
    for (const char* part : {">21%<", ">12.3%<", ">9%<", ">32%<", "hero_fire.png", "item_ice.png"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    EXPECT_EQ(text.find("hero_thunder.png"), std::string::npos);
    // The first and the last position agree only if the colour does not occur twice.
    EXPECT_EQ(text.find("#BFBFBF"), text.rfind("#BFBFBF"));
}

TEST(EquipmentDescriptions, FillEveryPlaceholderOfTheShippedAbilitiesAndRanks) {
    Player player;
    player.startBare();
    for (EquipmentAbilityData& ability : game().equipmentAbilities) {
        // A new item for each ability keeps the text to a single line, so a match cannot come from
        // another ability.
        CraftedEquipmentData item;
        item.abilities.emplace_back().setEquipmentAbilityData(&ability);
        item.abilities.front().setValue(77);
        // The pattern stops right after the number, so a value passes with or without a unit
        // behind it.
        EXPECT_NE(describeEquipment(item, 1).find(">77"), std::string::npos) << ability.getName();
    }
    for (const FameData& rank : game().fames)
        EXPECT_EQ(describeFame(rank).find("%g"), std::string::npos) << rank.getName();
}

TEST(EquipmentForge, CraftsStrengthensAndDismantles) {
    Player player;
    prepareBelongings(player);
    player.startBare();
    openDialog<GLayerForge>();
    tapCell(player, 0);
    player.tap("Button_Craft");
    // Of the four stones three are laid and the fourth tap changes nothing, which leaves x1.
    for (int i = 0; i < 4; ++i)
        tapCell(player, 0);
    EXPECT_EQ(player.text(cell(0) + "/Text_Amount"), "x1");
    // Gives the last stone time to arrive before its slot is cleared.
    player.wait(0.5f);
    // Takes one stone back, so the craft uses two.
    player.tap("Sprite_LuckyStone_2/Button_Clear");
    player.tap("Button_ConfirmCraft");
    // The crafted item is the last in the list, behind those loaded from the save.
    const CraftedEquipmentData& item = *game().craftedEquipments.back();
    EXPECT_EQ(player.text("Panel_Info/Text_Name"), item.getEquipmentData()->getName());
    EXPECT_FALSE(item.getIsNew());

    player.wait(5);
    player.tap("Button_Strengthening");
    tapCell(player, 2);
    player.wait(0.5f);
    EXPECT_EQ(player.text("Text_TotalPercent"), "100%");
    player.tap("Button_ConfirmStrengthening");
    EXPECT_EQ(player.text("Text_EquipmentLevel"), "LV.2");
    player.wait(5);
    player.back();

    player.tap("Button_Mat");
    player.tap("Button_ConfirmMat");
    player.tap("Button_Yes");
    EXPECT_FALSE(player.sees("Panel_Info"));
    // Only the two prepared items remain, so the dismantled one is gone from the save too.
    EXPECT_EQ(player.save.read("SELECT Id FROM CraftedEquipment"), "1;2");
    // Both kinds began at 4. Crafting used two of the first, leaving 2, and strengthening used one
    // of the second, leaving 3.
    EXPECT_EQ(player.save.read("SELECT Quantity FROM CommonItem WHERE Id IN (3, 8) ORDER BY Id"), "2;3");
}

TEST(EquipmentForge, GivesBackLaidStonesWhenABenchIsLeftInMidFlight) {
    Player player;
    prepareBelongings(player);
    player.startBare();
    // Taken before the forge opens; the save must be identical again at the end.
    const std::string before = player.save.dump();
    openDialog<GLayerForge>();
    player.tap("Button_Tab_StrengthStone");
    tapCell(player, 2);
    EXPECT_FALSE(player.sees("Button_UpgradeStone"));
    tapCell(player, 0);
    player.tap("Button_UpgradeStone");
    // The stone in square 2 is not accepted and stays at x4, while the three taps on square 0
    // empty it.
    for (const int index : {2, 0, 0, 0})
        tapCell(player, index);
    EXPECT_EQ(player.text(cell(2) + "/Text_Amount"), "x4");
    EXPECT_FALSE(player.sees(cell(0) + "/Avatar"));
    // Leaves without waiting, while laid stones may still be moving. The second after it lets them
    // return.
    player.back();
    player.wait(1);
    EXPECT_EQ(player.text(cell(0) + "/Text_Amount"), "x4");
    EXPECT_EQ(player.save.dump(), before);
}

TEST(EquipmentForge, KeepsTheChoiceWhenTheCardClosesAndChoosesItAgainAfterABench) {
    Player player;
    prepareBelongings(player);
    player.startBare();
    openDialog<GLayerForge>();
    tapCell(player, 1);
    player.tap("Panel_Info/Button_Close");
    EXPECT_TRUE(player.sees(cell(1) + "/SpriteFrameHighLight"));

    tapCell(player, 1);
    player.tap("Button_Craft");
    // Clears the earlier sounds, so the list below holds just those of going back: the closing,
    // then the click of the square being chosen again.
    player.takeSounds();
    player.back();
    EXPECT_EQ(player.takeSounds(), (std::vector<std::string>{"sound/close.mp3", "sound/click.mp3"}));
    EXPECT_TRUE(player.sees(cell(1) + "/SpriteFrameHighLight"));
    // The prepared billets are 3, 4 and 8, so square 1 holds billet 4.
    EXPECT_EQ(player.text("Panel_Info/Text_Name"), game().getBillet(4)->getName());
}

TEST(EquipmentInventory, KeepsASaleAndTheContentsOfAChestThatWasNotWatched) {
    Player player;
    prepareBelongings(player);
    player.start();
    const std::int64_t coins = game().account.getCoin();
    const std::int64_t gems = game().account.getGem();
    player.tap("Button_Inventory");
    player.tap("Button_Tab_Material");
    const auto& grid = dynamic_cast<const ListInventory&>(*player.find("ListInventory"));
    // Looks the square up by the identity of the data object, so the test does not depend on how
    // the materials are sorted.
    const int plank = grid.findIndex([](const InventoryData* item) { return item == game().getMaterial(1); });
    tapCell(player, plank);
    // The price is for the whole stack of 12, not for one piece.
    EXPECT_EQ(player.text("Button_Sell/Text_Coin"), std::to_string(12 * game().getMaterial(1)->getSellCoin()));
    player.tap("Panel_Info/Button_Close");
    EXPECT_TRUE(player.sees(cell(plank) + "/SpriteFrameHighLight"));
    player.tap("Button_Tab_Equipment");
    tapCell(player, 0);
    player.tap("Button_Sell");
    EXPECT_FALSE(player.sees(cell(0) + "/Avatar"));
    // The first item was made from design 4, whose price is what the sale must add.
    const std::int64_t afterSale = coins + game().getEquipment(4)->getSellCoin();
    EXPECT_EQ(game().account.getCoin(), afterSale);

    player.tap("Button_Tab_Consume");
    tapCell(player, 0);
    player.tap("Button_Open");
    // Going back while the chest is opening must not leave the inventory, which the next line
    // asserts before the reward panel is closed.
    player.back();
    ASSERT_TRUE(player.screen<GLayerInventory>());
    player.tap("Panel_TakeReward/Button_Close");
    // The checks that follow read what was loaded from the save again, so the reward must have
    // been stored even though nobody watched it.
    player.restart();
    EXPECT_EQ(game().getTreasure(3)->getQuantity(), 0);
    // Coins and gems are added together because the chest may pay in either.
    EXPECT_GT(game().account.getCoin() + game().account.getGem(), afterSale + gems);
    EXPECT_EQ(game().craftedEquipments.size(), 1u);
}

TEST(EquipmentGrid, GrowsByARowAndIgnoresEmptySquares) {
    Player player;
    player.startBare();
    const auto grid = engine::makeRef<ListInventory>();
    std::vector<InventoryData*> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(&game().billets[i]);
    grid->updateList(items, items[5]);
    // The twenty squares are full, so the new billet opens another row of four, making 24. Adding
    // it a second time takes no further square, which is why square 21 is still empty.
    grid->addData(game().billets[20]);
    grid->addData(game().billets[20]);
    EXPECT_EQ(grid->items().size(), 24u);
    EXPECT_EQ(grid->items()[21], nullptr);
    // Neither choosing an empty square nor an update without item and index may move the selection
    // from 5.
    grid->choose(21);
    grid->updateData(nullptr, ListInventory::kNoSelection);
    EXPECT_EQ(grid->selectedIndex(), 5);
}

TEST(EquipmentGrid, RedrawsChoosesAndForgetsAsItsOwnerAsks) {
    Player player;
    player.startBare();
    const auto grid = engine::makeRef<ListInventory>();
    std::vector<Vec2> choices;
    grid->choosePositionCallback = [&](InventoryData*, int, Vec2 place) { choices.push_back(place); };
    BilletData& billet = game().billets[0];
    // The same billet lies in squares 1 and 3, to show which of the two gets chosen. Square 26 is
    // far enough down to be out of view.
    std::vector<InventoryData*> items(28);
    items[1] = items[3] = &billet;
    items[26] = &game().billets[1];
    engine::stage().scene()->addChild(grid);
    const auto amountAt = [&](int index) { return player.text(cell(index) + "/Text_Amount"); };
    EXPECT_FALSE(grid->childByName("TableView")->clipsChildren());

    grid->updateList(items, &billet);
    // A new list selects the first square with the item and reports the place (0, 0).
    EXPECT_EQ(grid->selectedIndex(), 1);
    EXPECT_EQ(choices, std::vector<Vec2>{Vec2(0, 0)});
    billet.setQuantity(7);
    grid->updateData(billet);
    // An update by item redraws both squares that hold it.
    EXPECT_EQ(amountAt(1) + amountAt(3), "x7x7");

    player.takeSounds();
    grid->updateDataAndChooseCell(&billet);
    // Here the last square with the item wins, and as it is in view the callback gets its real
    // place.
    EXPECT_EQ(grid->selectedIndex(), 3);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_NE(choices.back(), Vec2(0, 0));
    EXPECT_EQ(player.takeSounds(), std::vector<std::string>{"sound/click.mp3"});
    // Out of view it is only selected.
    grid->updateDataAndChooseCell(items[26]);
    EXPECT_EQ(grid->selectedIndex(), 26);
    EXPECT_EQ(choices.size(), 2u);
    // Naming a square drops the selection even though 26 was selected and not 3; without an index,
    // the selection would stay.
    grid->updateData(nullptr, 3);
    EXPECT_EQ(grid->selectedIndex(), ListInventory::kNoSelection);

    const Vec2 scrolled = grid->getCurrentOffset() + Vec2(0, 150);
    grid->setCurrentOffset(scrolled);
    // The third argument keeps the scroll position. The call without it, further down, moves the
    // list away from there.
    grid->updateList(items, nullptr, true);
    EXPECT_EQ(grid->getCurrentOffset(), scrolled);
    grid->updateList(items);
    EXPECT_NE(grid->getCurrentOffset(), scrolled);
}

TEST(EquipmentFame, AnEmptySlotKeepsItsCardAndATapFillsItForNothing) {
    Player player;
    player.save.atWave(20).withAccount("IsUnlockedFame", 1);
    player.startBare();
    QuestManager& quests = QuestManager::instance();
    quests.createEntryQuests();
    // At this wave no quest follows the first three.
    quests.getQuest(1)->setIsComplete(true);
    // Claiming with no successor available leaves slot 1 empty before the screen opens.
    ASSERT_TRUE(claimQuest(1));
    quests.getQuest(3)->setIsComplete(true);
    const SlotBinding rating = Routes::instance().openRating.bind([] {});
    int rewards = 0;
    openDialog<GLayerFame>().rewardCallback = [&] { ++rewards; };
    player.step();
    player.screenshot("fame/empty_slot");
    EXPECT_TRUE(player.sees("Panel_Quest_1/Button_Skip"));
    EXPECT_FALSE(player.sees("Panel_Quest_1/Button_TakeReward"));

    player.tap("Panel_Quest_3/Button_TakeReward");
    player.wait(1.5f);
    // The slot is empty now, yet its card still shows the button of the claimed quest.
    EXPECT_FALSE(quests.getQuest(3));
    EXPECT_TRUE(player.sees("Panel_Quest_3/Button_TakeReward"));
    const std::int64_t coins = game().account.getCoin();
    // Wave 25 makes a further quest available, so the next tap fills the slot. It pays no coins,
    // but rewardCallback runs again, which brings the count to 2.
    game().account.setWave(25);
    player.tap("Panel_Quest_3/Button_TakeReward");
    EXPECT_TRUE(quests.getQuest(3));
    EXPECT_TRUE(player.sees("Panel_Quest_3/Button_Skip"));
    EXPECT_EQ(game().account.getCoin(), coins);
    EXPECT_EQ(rewards, 2);

    // Without a gem the tap leaves the slot empty. With one gem it fills the slot, and the gem is
    // not spent.
    game().account.setGem(0);
    player.tap("Panel_Quest_1/Button_Skip");
    EXPECT_FALSE(quests.getQuest(1));
    player.wait(8);
    game().account.setGem(1);
    player.tap("Panel_Quest_1/Button_Skip");
    EXPECT_TRUE(quests.getQuest(1));
    EXPECT_EQ(game().account.getGem(), 1);
    EXPECT_EQ(rewards, 2);
}

TEST(EquipmentFame, AQuestFinishedInBattleIsClaimedAndRaisesTheRank) {
    Player player;
    player.save.withAccount("IsUnlockedFame", 1).withAccount("ArcherLevel", 30);
    player.start();
    QuestManager::instance().createEntryQuests();
    // One point short of the threshold, so that the single claim later is enough to raise the
    // rank.
    game().account.setCurrentFamePoint(game().currentFame->getPoint() - 1);
    player.tap("Button_Battle");
    ASSERT_TRUE(player.waitUntil([] { return QuestManager::instance().getQuest(1)->getIsComplete(); }, 180));
    player.quit();
    // The wave is changed between quit and start, while no game is running, so the next start
    // loads it. At wave 25 a new quest can follow the claimed one.
    player.save.atWave(25);
    player.start();

    // Worked out before the claim, because afterwards slot 1 holds another quest with a reward of
    // its own.
    const std::int64_t coins = game().account.getCoin() + QuestManager::instance().getQuest(1)->getCoin();
    int ratingPrompts = 0;
    const SlotBinding rating = Routes::instance().openRating.bind([&] { ++ratingPrompts; });
    player.tap("Button_Fame");
    player.tap("Panel_Quest_1/Button_TakeReward");
    // The dark panel covers the screen while the rank rises and must be gone after 1.3 seconds.
    EXPECT_TRUE(player.sees("Panel_BlackBackGround"));
    player.wait(1.3f);
    EXPECT_FALSE(player.sees("Panel_BlackBackGround"));
    EXPECT_TRUE(player.sees("Panel_Quest_1/Button_Skip"));
    EXPECT_EQ(ratingPrompts, 1);
    player.restart();
    EXPECT_EQ(game().account.getFame(), 2);
    EXPECT_EQ(game().account.getCoin(), coins);
}

TEST(EquipmentFame, AtTheTopRankAClaimStartsThePointsAgainButLevelsNoBeast) {
    Player player;
    player.save.atWave(25).withAccount("IsUnlockedFame", 1).withAccount("Fame", 10);
    player.save.withAccount("CurrentFamePoint", 5000);
    player.startBare();
    QuestManager::instance().createEntryQuests();
    QuestManager::instance().getQuest(1)->setIsComplete(true);
    // The quest's coins are still paid at the top rank; only the points go back to 0 while the
    // rank stays at 10.
    const std::int64_t coins = game().account.getCoin() + QuestManager::instance().getQuest(1)->getCoin();
    openDialog<GLayerFame>();
    player.step();
    EXPECT_EQ(player.text("Panel_Quest_1/Text_Reward"), "Reward :");
    EXPECT_FALSE(player.sees("Panel_Fame/Text_Point"));

    player.tap("Panel_Quest_1/Button_TakeReward");
    EXPECT_TRUE(player.sees("Panel_BlackBackGround"));
    const auto& beastParts = player.find("Panel_FameCharacter")->children();
    // The dark panel appears here as well, but the beast must not have a particle effect among its
    // direct children.
    EXPECT_TRUE(std::ranges::none_of(beastParts, [](const auto& part) {
        return dynamic_cast<const engine::ParticleEmitter*>(part.get()) != nullptr;
    }));
    EXPECT_EQ(game().account.getFame(), 10);
    EXPECT_EQ(game().account.getCurrentFamePoint(), 0);
    EXPECT_EQ(game().account.getCoin(), coins);
}

} // namespace
} // namespace ferrowick
