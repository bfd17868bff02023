/*
 * Checks the player's stock: materials, maps, boosters, chests and crafted items. The tests start
 * a game on the small design, change objects in memory, call the matching writers, and then read
 * the save or start the game again to see what was kept. Setting a value alone saves nothing; the
 * call to a writer does. Random rolls are scripted where a result depends on them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ecs/component.h"
#include "core/ecs/game_manager.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/merchandise_manager.h"
#include "support/captured_log.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the last test an object with an element, Wind by default.
class SampleElementComp final : public Component<SampleElementComp, ComponentType::Element> {
public:
    PROPERTY(ElementType, ElementType, ElementType::Wind);
    DATA_FIELDS(ElementType);
};

class GameInventory : public testing::Test {
protected:
    // The script is shared by the process, so it must not outlive the test that set it.
    ~GameInventory() override { engine::random::setScript(nullptr); }

    // Makes an item with one ability line and returns the game's own copy, since the local one
    // ends with the call. The new id is the latest plus one, so the look-up of the latest id must
    // succeed: value() throws without a result.
    CraftedEquipmentData& craft(const std::string& wearer) {
        CraftedEquipmentData item;
        item.setId(game.getLastestCraftedEquipmentId().value() + 1);
        item.setEquipmentId(1);
        item.setCharacterId(wearer);
        CraftedEquipmentAbilityData& line = item.abilities.emplace_back();
        line.setCraftedEquipmentId(item.getId());
        line.setEquipmentAbilityId(1);
        line.setValue(1.5f);
        CraftedEquipmentData& added = game.addCraftedEquipment(item);
        game.updateCraftedEquipment(added);
        return added;
    }

    test::PreparedSave save{test::kSmallDesign};
    BrindorGame& game = save.start();
};

TEST_F(GameInventory, LinkedRowsComeInTheirOwnOrderWithTheirOwnNumbers) {
    const BlueprintData& blueprint = *game.getBlueprint("Gadget_Coil");
    EXPECT_EQ(blueprint.materials.at(0).getName(), "Iron");
    EXPECT_EQ(blueprint.materials.at(0).getQuantity(), 12);
    // A blueprint whose character is not found keeps a null pointer, so callers have to check it.
    EXPECT_EQ(game.getBlueprint("Nobody")->characterData, nullptr);

    const BilletData& billet = *game.getBillet(1);
    EXPECT_EQ(billet.materials.at(0).getQuantity(), 4);
    EXPECT_EQ(billet.equipments.at(0).getCraftedPercent(), 70);
    EXPECT_EQ(billet.equipments.at(0).getNumLine(), 2);
    EXPECT_EQ(billet.equipments.at(1).getNumLine(), 0);

    EXPECT_EQ(game.getMap(2)->materials.at(0).getName(), "Wood");
    EXPECT_EQ(game.getLuckyWheelReward(1)->getReward()->getMinValue(), 500);
    EXPECT_EQ(game.getLuckyWheelReward(2)->getReward(), nullptr);
    // The first entry has Id 2, so these lists do not simply follow their ids.
    EXPECT_EQ(game.unlockFeatures.front().getId(), 2);
    EXPECT_EQ(game.merchandises.front().getId(), 2);
    // The next stone is not the id plus one: 1 leads to 6 and 2 leads to 7.
    EXPECT_EQ(game.getNextStrengthStone(1)->getId(), 6);
    EXPECT_EQ(game.getNextStrengthStone(2)->getId(), 7);
}

TEST_F(GameInventory, ProgressIsLaidOverTheDesignAndOnlyTheRightWritersMakeRows) {
    save.withItem("Material", 99, 1);
    // Two updates of the same material must leave one row with the last quantity, beside the
    // untouched row 99.
    for (const int quantity : {3, 8}) {
        game.getMaterial(2)->setQuantity(quantity);
        game.updateMaterial(*game.getMaterial(2));
    }
    game.getMap(1)->setCurrentLevel(2);
    game.getMap(1)->setStartTime("1990-01-01 00:00:00");
    // insertMap creates a row, whereas updateMap and updateBlueprint change rows that exist. Map 2
    // therefore stays out of the save, and "Nobody" stays uncollected after the restart.
    game.insertMap(*game.getMap(1));
    game.updateMap(*game.getMap(2));
    game.updateBlueprint(*game.getBlueprint("Nobody"));
    game.updateMerchandiseType(*game.getMerchandiseType(8));
    for (MerchandiseTypeData& booster : game.merchandiseTypes) {
        booster.setRemainingTime(12.5f);
        booster.setIsActive(true);
    }
    game.updateAllMerchandiseType();

    BrindorGame& again = save.start();
    EXPECT_EQ(again.getMaterial(2)->getQuantity(), 8);
    EXPECT_EQ(save.read("SELECT * FROM Material"), "2,8;99,1");
    EXPECT_EQ(save.read("SELECT Id FROM Map"), "1");
    EXPECT_EQ(again.getMap(1)->getStartTime(), "1990-01-01 00:00:00");
    EXPECT_FALSE(again.getBlueprint("Nobody")->getIsCollected());
    EXPECT_EQ(again.getMerchandiseType(8)->getRemainingTime(), 12.5f);
    EXPECT_TRUE(MerchandiseManager::instance().isAutoPlayOn());
    EXPECT_FALSE(MerchandiseManager::instance().isX2FamePoint());
}

TEST_F(GameInventory, AutoPlayOptionsOpenWithFame) {
    const MerchandiseManager& options = MerchandiseManager::instance();
    // The pairs are a fame level and the number of open options; the four bools add up as 0 or 1.
    // Options open at fame 3, 5 and 6, on top of the one open from the start.
    const int cases[][2] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}};
    for (const auto& [fame, open] : cases) {
        game.account.setFame(fame);
        EXPECT_EQ(options.isAutoPlaySkipWave() + options.isAutoPlayUseSkill() + options.isAutoPlayUseSkillBetter() +
                      options.isAutoPlayCollectMaterial(),
                  open);
    }
    // Fame is still 6 here, so the player's own setting is what closes the option.
    game.autoConfig.setIsUseSkill(false);
    EXPECT_FALSE(options.isAutoPlayUseSkill());
}

TEST_F(GameInventory, AChestGivesOneSureRewardAndRollsForTheOthers) {
    const auto open = [&](int sureRoll, int chanceRoll) {
        // Tells the rolls apart by their upper bound: 4 picks the sure reward, 1000 decides the
        // chance of another.
        engine::random::setScript([=](int, int high) { return high == 4 ? sureRoll : high == 1000 ? chanceRoll : -1; });
        std::vector<int> maxima;
        for (const RewardData* reward : game.getTreasure(1)->getRewardData())
            maxima.push_back(reward->getMaxValue());
        return maxima;
    };
    // A chance roll of 100 still wins the extra reward and 101 does not; the sure reward remains
    // either way.
    EXPECT_THAT(open(3, 100), ElementsAre(20, 8));
    EXPECT_THAT(open(4, 101), ElementsAre(2));
}

TEST_F(GameInventory, CraftedItemsKeepTheirFirstLinesAndLeaveTheirWearerWhenDeleted) {
    craft("");
    CraftedEquipmentData& worn = craft("Hero_Knight");
    // Both values are changed, but the update saves the level alone: after the restart the line
    // still has its first value, 1.5.
    worn.setLevel(3);
    worn.abilities[0].setValue(99);
    game.updateCraftedEquipment(worn);

    BrindorGame& again = save.start();
    const auto& wornItems = again.getCharacterData("Hero_Knight")->craftedEquipments;
    const CraftedEquipmentData& loaded = *wornItems.at(0);
    EXPECT_EQ(loaded.getLevel(), 3);
    EXPECT_EQ(loaded.getEquipmentData(), again.getEquipment(1));
    EXPECT_EQ(loaded.abilities.at(0).getValue(), 1.5f);
    EXPECT_EQ(loaded.abilities[0].getEquipmentAbilityData(), again.getEquipmentAbility(1));

    // wornItems refers to the wearer's live list, so the removal shows there at once. The loaded
    // reference must not be used afterwards. The item's ability row goes too, leaving the row of
    // item 1.
    again.deleteCraftedEquipment(loaded);
    EXPECT_THAT(wornItems, IsEmpty());
    EXPECT_EQ(again.getLastestCraftedEquipmentId(), 1);
    EXPECT_EQ(save.read("SELECT CraftedEquipmentId FROM CraftedEquipmentAbility"), "1");
}

TEST_F(GameInventory, AFailedLookUpOfItemsWritesNothing) {
    const test::CapturedLog log;
    CraftedEquipmentData& item = craft("");
    const std::string before = save.dump();
    item.setLevel(2);

    // A failed look-up gives nullopt, not 0, so it cannot be mistaken for an empty table. The
    // update then refuses to write, and level 2 stays in memory.
    save.failStatements("FROM CraftedEquipment");
    EXPECT_EQ(game.getLastestCraftedEquipmentId(), std::nullopt);
    EXPECT_FALSE(game.updateCraftedEquipment(item));

    save.stopFailing();
    EXPECT_EQ(save.dump(), before);
}

TEST_F(GameInventory, EvenLinesNeedTheirElement) {
    const GameObjectPtr object = GameManager::instance().createGameObject();
    CharacterData wearer;
    CraftedEquipmentData item;
    item.setElementType(ElementType::Ice);
    wearer.craftedEquipments.push_back(&item);
    // Besides the real check, each call confirms that a line stays locked when there is no object.
    const auto works = [&](int index, UnlockRule rule, ElementType element) {
        CraftedEquipmentAbilityData line;
        line.setLineIndex(index);
        line.setRequireTypeUnlock(rule);
        line.setRequireElementUnlock(element);
        EXPECT_FALSE(BrindorGame::isUnlockAbility(nullptr, &wearer, line));
        return BrindorGame::isUnlockAbility(object.get(), &wearer, line);
    };

    EXPECT_TRUE(works(3, UnlockRule::WearerElement, ElementType::Fire));
    EXPECT_FALSE(works(2, UnlockRule::WearerElement, ElementType::Wind));
    object->add<SampleElementComp>();
    EXPECT_TRUE(works(2, UnlockRule::WearerElement, ElementType::Wind));
    EXPECT_FALSE(works(2, UnlockRule::WearerElement, ElementType::Ice));
    // This rule looks at the worn item, which is Ice, and no longer at the object's Wind.
    EXPECT_TRUE(works(2, UnlockRule::WornItemElement, ElementType::Ice));
    EXPECT_FALSE(works(4, UnlockRule::WornItemElement, ElementType::Fire));
}

} // namespace
} // namespace ferrowick
