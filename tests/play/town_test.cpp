/*
 * Plays the town and its buildings, the skill points and the unlocking of features through the
 * running game, as a player would by taps and back keys. The tests write a save first and then
 * start the game; some restart it to prove that a purchase or an upgrade was stored. Effects are
 * measured on the units themselves, by comparing a figure such as the archer's damage before and
 * after. Time is passed either by playing frames or, for research that takes long, by moving the
 * engine's clock.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/skill.h"
#include "components/combat/stats.h"
#include "core/ecs/game_manager.h"
#include "core/text/date_time.h"
#include "core/text/format_text.h"
#include "engine/base/clock.h"
#include "game/brindor_game.h"
#include "game/descriptions.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/player.h"
#include "ui/world/town/research_list.h"

namespace ferrowick::test {
namespace {

using testing::HasSubstr;
using testing::Not;

BrindorGame& game() { return BrindorGame::instance(); }

// At least one object with the tag must be in the game, as front() on an empty list is undefined.
GameObjectPtr first(Tag tag) { return GameManager::instance().getAllGameObjectsByTag(tag).front(); }

// The damage after bonuses, which makes it the probe for boosters and skill points. It can be read
// at the menu too, without a battle.
float archerDamage() { return first(Tag::Archer)->get<DamageComp>()->getCalculatedDamage(); }

std::string cell(std::string_view list, int index) { return fmt::format("{}/TableViewCell_{}", list, index); }

/// The town, its buildings and the skill points in the running game.
struct WorldTown : testing::Test {
    // Starts from the menu and leaves two screens open, the town and the building, so the way back
    // takes two back keys.
    void visit(std::string_view building) {
        player.tap("Button_ToTown");
        player.tap(building);
    }

    /// Also leaves the merchant, once his thanks are out of the back key's way.
    void buyFirstGood() {
        // The merchant must already be open, whether from the town or from a booster's details in
        // battle.
        player.tap(cell("ListMerchandise", 0));
        player.tap("Button_Buy");
        lookAtNotice(localized("title_noti_buy_merchandise_success"));
        player.wait(4);
        player.back();
    }

    /// Begins a battle and measures the army in it; more is better for each figure.
    std::vector<float> armyStrengths() {
        player.tap("Button_Battle");
        player.wait(3);
        auto& health = *first(Tag::Robot)->get<HealComp>();
        auto& energy = *first(Tag::Robot)->get<EnergyComp>();
        // Health and energy start at the bottom, so that what they reach in the next two seconds
        // shows how fast they recover. At full health a better recovery could not be seen.
        health.setCurrentHP(1);
        energy.setCurrentEnergy(0);
        player.wait(2);
        const SkillComp& skill = *first(Tag::PlayerUnit)->get<SkillComp>();
        // Cooldown and energy cost are negated because less is better there: from 10 to 8 seconds
        // becomes -10 to -8, a rise. The order of the six figures matters, since two measurements
        // are compared place by place.
        return {archerDamage(),       health.getMaxHP(), health.getCurrentHP(), energy.getCurrentEnergy(),
                -skill.getCoolDown(), -skill.getEnergy()};
    }

    void lookAtNotice(const std::string& expected) {
        // Gives the notice time to appear before its text is read.
        player.wait(0.5f);
        EXPECT_EQ(player.notice(), expected);
    }

    Player player;
};

TEST_F(WorldTown, TheWorkshopsOpenAtTheirWavesAndBackLeavesOneScreenAtATime) {
    const struct {
        const char* building;
        int wave;
        const char* screen;
    } workshops[] = {{"Button_ResearchCenter", 50, "ResearchLayer"}, {"Button_Forge", 100, "ForgeLayer"}};
    // One wave below the first workshop, so that the research cat is still missing from the town.
    player.save.atWave(49);
    player.start();
    player.tap("Button_ToTown");
    EXPECT_FALSE(player.sees("Sprite_Cat_Research"));
    for (const auto& workshop : workshops) {
        // Tries the last wave at which the building is shut, 49 and then 99, and afterwards the
        // wave itself, all in the running game without a restart.
        game().account.setWave(workshop.wave - 1);
        player.tap(workshop.building);
        lookAtNotice(formatText(localized("title_noti_waverequire"), workshop.wave));
        game().account.setWave(workshop.wave);
        // Lets the notice go before the same building is tapped again.
        player.wait(4);
        player.tap(workshop.building);
        EXPECT_TRUE(player.sees(workshop.screen));
        player.back();
    }
    player.tap("Button_Encyclopedia");
    EXPECT_TRUE(player.sees("WikiCharacterLayer"));
    player.back();
    // The first back key left the encyclopedia and this one leaves the town.
    player.back();
    EXPECT_FALSE(player.sees("TownLayer"));

    // The town is entered afresh at wave 100, the forge's wave, and now its cat is there.
    player.tap("Button_ToTown");
    EXPECT_TRUE(player.sees("Sprite_Cat_Forge"));
    // The tip has to come, go and come again; the limits are the longest waits in seconds, not
    // exact times.
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Panel_Tip"); }, 7.1f));
    ASSERT_TRUE(player.waitUntil([&] { return !player.sees("Panel_Tip"); }, 7.1f));
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Panel_Tip"); }, 15.1f));
    // A player takes the sign at the gate's foot for the way out.
    player.tap("Button_ToBattleField/Sprite_Sign");
    EXPECT_TRUE(player.sees("Button_Battle"));
}

TEST_F(WorldTown, TheMayorTalksOnWhileABuildingIsOpen) {
    player.save.atWave(50);
    player.start();
    player.tap("Button_ToTown");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Panel_Tip"); }, 7.1f));
    player.tap("Button_Merchant");
    // One frame with the merchant open, to show that opening him did not take the tip away.
    player.step();
    EXPECT_TRUE(player.sees("Panel_Tip"));
    EXPECT_TRUE(player.waitUntil([&] { return !player.sees("Panel_Tip"); }, 7.1f));
    EXPECT_TRUE(player.waitUntil([&] { return player.sees("Panel_Tip"); }, 15.1f));
    EXPECT_TRUE(player.sees("MerchantLayer"));
    player.screenshot("town/tip_beneath_the_merchant");
}

TEST_F(WorldTown, ABlueprintIsResearchedIntoACharacter) {
    player.save.atWave(50).withGems(100).withAccount("IsRatedGame", 1).withItem("Material", 1, 99);
    player.save.withItem("Material", 2, 99).with("INSERT INTO Blueprint VALUES('Gadget_Kettle', 0, '')");
    player.start();
    const BlueprintData& blueprint = *game().getBlueprint("Gadget_Kettle");
    visit("Button_ResearchCenter");
    player.tap(cell("ListResearchCharacter", 0));
    player.tap("Panel_Research/Button_Research");
    EXPECT_FALSE(player.sees("Panel_Research"));

    // Leaves 61 seconds, which the label must show as one minute and one second; the second
    // advance uses up exactly those. The frame after each advance lets the screen take up the new
    // time.
    engine::clock::advance(blueprint.getRequireTime() - 61);
    player.step();
    EXPECT_EQ(player.text("TextProgress"), "00h 01m 01s");
    engine::clock::advance(61);
    player.step();
    player.tap("ListResearchCharacter/Button_Get");
    EXPECT_EQ(player.text("Text_Character"), blueprint.characterData->getName());
    player.wait(4);
    // The only blueprint has been used up, so the empty list shows its message instead.
    EXPECT_TRUE(player.sees("Panel_ListResearchCharacter/Text_Message"));

    // Read before the restart, because the blueprint is a reference into the data of the game that
    // is about to end.
    const int price = blueprint.getRequireGem();
    player.restart();
    EXPECT_TRUE(game().getCharacterData("Gadget_Kettle")->getIsBought());
    EXPECT_THAT(game().gadgets, testing::Contains(game().getCharacterData("Gadget_Kettle")));
    // The price was paid once and the payment reached the save.
    EXPECT_EQ(game().account.getGem(), 100 - price);
}

TEST_F(WorldTown, TheLabGlidesUntilTheBlueprintJustStartedStandsAtTheBottom) {
    player.save.atWave(50).withGems(100).withAccount("IsRatedGame", 1);
    for (int material = 1; material <= 6; ++material)
        player.save.withItem("Material", material, 99);
    for (const char* id :
         {"Gadget_Kettle", "Hero_Builder", "Gadget_Windmill", "Pet_Firefly", "Gadget_SunLens", "Hero_Witch"})
        player.save.with(fmt::format("INSERT INTO Blueprint VALUES('{}', 0, '')", id));
    player.start();
    visit("Button_ResearchCenter");
    const auto& list = dynamic_cast<const ListResearchCharacter&>(*player.find("ListResearchCharacter"));
    ASSERT_EQ(list.items().size(), 6u);
    // Six rows of 135 in a view 592 high: 592 - 810 = -218 is the offset at the top of the list,
    // and 0 is the one at its end.
    EXPECT_EQ(list.getCurrentOffset().y, 592 - 6 * 135);

    const Vec2 middle = player.centreOf("ListResearchCharacter");
    // A drag of 400 is more than the 218 there are to scroll, so the list stops at its end.
    player.drag(middle - Vec2(0, 200), middle + Vec2(0, 200));
    player.wait(1);
    ASSERT_EQ(list.getCurrentOffset().y, 0);
    player.tap(cell("ListResearchCharacter", 4));
    player.tap("Panel_Research/Button_Research");
    player.wait(0.25f);
    EXPECT_EQ(list.items()[4].status(), BlueprintStatus::Researching);
    // Row 5 is the last and fills the content from 0 to 135, so row 4 begins at 135. An offset of
    // -135 puts its lower edge on that of the view.
    EXPECT_FLOAT_EQ(list.getCurrentOffset().y, -135);
}

TEST_F(WorldTown, ABoosterActsUntilItRunsOutAndCanBeToppedUpInBattle) {
    player.save.atWave(10).withGems(100).withAccount("RobotLevel", 100);
    player.start();
    const float plain = archerDamage();
    visit("Button_Merchant");
    buyFirstGood();
    // The merchant has been left already; this leaves the town.
    player.back();
    EXPECT_GT(archerDamage(), plain);

    MerchandiseTypeData& booster = *game().getMerchandiseType(game().merchandises.front().getMerchandiseType());
    // The icon is named after the id of the booster's type, not after the good that was bought.
    const std::string icon = fmt::format("BackgroundProgressMerchandise_{}", booster.getId());
    player.tap("Button_Battle");
    // Both must show: the icon alone does not tell that the battle has begun.
    ASSERT_TRUE(player.waitUntil([&] { return player.sees(icon) && player.sees("Button_Restart"); }));
    player.tap(icon);
    EXPECT_TRUE(game().isPause());
    const std::string before = player.text("MerchandiseDetailLayer/Text_Time");
    player.tap("Button_GetMore");
    buyFirstGood();
    // The times are compared as text, which gives the right order while both have the same width,
    // as "00h 10m" and "00h 09m" do.
    EXPECT_GT(player.text("MerchandiseDetailLayer/Text_Time"), before);
    // Closes the booster's details, which had paused the game.
    player.back();
    EXPECT_FALSE(game().isPause());

    // Cuts the booster short instead of playing through its full time.
    booster.setRemainingTime(1);
    player.wait(1.5f);
    EXPECT_FALSE(player.sees(icon));
    EXPECT_FLOAT_EQ(archerDamage(), plain);
}

TEST_F(WorldTown, ASkillPointActsAtOnceAndAfterARestart) {
    player.save.withAccount("CurrentSkillPoint", 2);
    player.start();
    const float plain = archerDamage();
    player.tap("Button_SkillPoint");
    // With no points spent yet, this node must not open its details.
    player.tap(cell("ListSkillPoint", 8));
    EXPECT_FALSE(player.sees("SkillPointLayer/Panel_Info"));
    player.tap(cell("ListSkillPoint", 0));
    player.tap("Button_Upgrade");
    player.step();
    const float gain = archerDamage() - plain;
    EXPECT_GT(gain, 0);
    // The second point is spent here; the third tap finds none left and must bring the notice.
    player.tap("Button_Upgrade");
    player.tap("Button_Upgrade");
    lookAtNotice(localized("title_noti_noskillpoint"));

    player.restart();
    player.step();
    // Both levels must survive and add the same amount: from 10, with a gain of 1, the damage is
    // 12. The tolerance takes up float rounding.
    EXPECT_NEAR(archerDamage(), plain + 2 * gain, 0.01f);
}

TEST_F(WorldTown, EveryBonusHasItsNumberAndAllOfThemWorkTogether) {
    player.save.atWave(9);
    player.start();
    const std::vector<float> plain = armyStrengths();
    for (SkillPointData& node : game().skillPoints) {
        node.setCurrentLevel(node.getMaxLevel());
        // Stores the node, as the restart below reads the bonuses from the save.
        game().insertSkillPoint(node);
        // A "%g" left in the text means that no number was filled in for the bonus.
        EXPECT_THAT(describeSkillPoint(node), Not(HasSubstr("%g"))) << node.getName();
    }
    for (MerchandiseTypeData& booster : game().merchandiseTypes) {
        // Switches on the boosters that are not external and switches the others off; 600 seconds
        // outlast the battle that follows.
        booster.setIsActive(!booster.getIsExternal());
        booster.setRemainingTime(600);
        booster.setBaseTime(600);
        game().updateMerchandiseType(booster);
        EXPECT_THAT(describeBooster(booster), Not(HasSubstr("%g"))) << booster.getName();
    }
    player.restart();
    // Compares the six figures place by place, and each one must have risen, so a single bonus
    // without effect is enough to fail.
    EXPECT_THAT(armyStrengths(), testing::Pointwise(testing::Gt(), plain));
    player.wait(15);
}

TEST(WorldFeatures, EachAppearsAtItsWaveWithItsTutorial) {
    Player player;
    player.start();
    // Walks over a copy, because the restarts within the loop load the game's data again.
    for (const UnlockFeatureData& feature : std::vector(game().unlockFeatures)) {
        player.save.atWave(feature.getWave() - 1);
        player.restart();
        EXPECT_FALSE(player.sees(feature.getUrl()));

        // Without its row the tutorial counts as not yet seen, so it can appear at this start.
        player.save.atWave(feature.getWave()).with("DELETE FROM Tutorial WHERE Id = ?", {feature.getNotifyContent()});
        player.restart();
        player.wait(1);
        EXPECT_EQ(player.sees("TutorialLayer"), feature.getIsNotify()) << feature.getUrl();
        player.screenshot(fmt::format("town/feature_{}", feature.getId()));
        // Tapping the feature that the tutorial points at is what ends it.
        player.tap(feature.getUrl());
        EXPECT_FALSE(isTutorialRunning());
        player.quit();
    }
}

TEST(WorldFeatures, AnEarlyBattleEndsWithTheWayToTheSkillPoints) {
    Player player;
    // A strong archer at an early wave, so that the battle is over within the 300 seconds allowed
    // below.
    player.save.atWave(3).withAccount("ArcherLevel", 30);
    player.save.with("DELETE FROM Tutorial WHERE Id = ?", {tutorial_id::kSkillPoints});
    player.start();
    player.tap("Button_Battle");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("TutorialLayer"); }, 300));
    player.wait(1);
    player.screenshot("town/skill_tutorial");
    player.tap("Button_SkillPoint");
    EXPECT_TRUE(player.sees("SkillPointLayer"));
    EXPECT_FALSE(isTutorialRunning());
}

} // namespace
} // namespace ferrowick::test
