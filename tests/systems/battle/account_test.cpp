/*
 * Checks what a battle writes into the account and its statistics: experience, coins, materials,
 * damage, kills and energy. Most tests enter the field, publish the events a fight would cause,
 * and compare the account, the tallies and the recorded HUD events. The second fixture adds loot
 * carriers and touches, to follow a drop from a death to the payment. Expected numbers rest on the
 * small design and the units of the small field, so a change there can move them.
 */
#include "components/combat/energy.h"
#include "components/effects/loot.h"
#include "components/effects/markers.h"
#include "core/physics/physics_comp.h"
#include "core/prefab/spawn.h"
#include "support/battlefield.h"
#include "systems/battle/battle_account.h"

#include <gmock/gmock.h>

#include <limits>

namespace ferrowick {
namespace {

using BattleBooks = test::Battlefield;

TEST_F(BattleBooks, ExperienceRaisesOneLevelAtATimeUpToTheLast) {
    enter();
    publish(BeginBattleEvent{});
    const auto& bars = record<UpdateLevelHudEvent>();
    AccountData& account = game().account;
    const struct {
        int level;
        std::int64_t experience;
        float gain;
        std::tuple<bool, int, std::int64_t, std::int64_t> bar;
    } cases[] = {{1, 200, 15.9f, {false, 1, 215, 216}},
                 {1, 200, 20, {true, 2, 4, 344}},
                 {1, 0, 100000, {true, 2, 99784, 344}},
                 {360, 817299, 5, {true, 361, 0, 821736}},
                 {361, 0, 900000, {false, 361, 0, 821736}}};
    for (const auto& expected : cases) {
        account.setLevel(expected.level);
        account.setCurrentExp(expected.experience);
        publish(TakeLootEvent{.lootType = LootType::Experience, .value = expected.gain});
        const UpdateLevelHudEvent& bar = bars.back();
        EXPECT_EQ(std::tuple(bar.isLevelUp, bar.level, bar.currentExp, bar.maxExp), expected.bar);
    }
    // Only level and experience are set anew for each case, so skill points add up: three of the
    // five cases raise a level.
    EXPECT_EQ(account.getCurrentSkillPoint(), 3);
}

TEST_F(BattleBooks, CoinsAreAddedExactlyAndGiftsStayOutOfTheTally) {
    // Above 16,777,216 a float can no longer hold every whole number, so this odd balance would
    // show a sum made in floats.
    save.withCoins(20'000'001);
    enter();
    publish(BeginBattleEvent{});
    const auto& changes = record<ChangeCoinGemEvent>();
    publish(TakeLootEvent{.lootType = LootType::Coin, .value = 5.7f});
    publish(TakeLootEvent{.lootType = LootType::GiftCoin, .value = 50});
    publish(TakeLootEvent{.lootId = 99, .lootType = LootType::Material, .value = 1});

    // 20,000,001 + 5 + 50: the fraction of 5.7 is dropped. The tally below holds only the 5, as
    // the gift is left out.
    EXPECT_EQ(game().account.getCoin(), 20'000'056);
    EXPECT_EQ(game().battleData.getCoinEarn(), 5);
    // The material causes no coin event, so there are two for three drops.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(!changes[0].isShowGain && changes[1].isShowGain && changes[1].coin == 50);
}

TEST_F(BattleBooks, DropsAtTheTopOfARangeKeepItsTop) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    constexpr int kMostItems = std::numeric_limits<int>::max();
    // Both start just below their limits, so that each drop would pass them: the coins by far, and
    // the material from one below the largest int.
    save.withCoins(AccountData::kMostBalance - 3).withItem("Material", 1, kMostItems - 1);
    enter();
    publish(BeginBattleEvent{});
    AccountData& account = game().account;
    account.setCurrentExp(kLargest - 10);
    account.setLevel(BattleAccount::kMaxPlayerLevel - 1);
    game().battleData.setCoinEarn(kLargest);

    publish(TakeLootEvent{.lootType = LootType::Coin, .value = 1e9f});
    publish(TakeLootEvent{.lootType = LootType::GiftCoin, .value = 50});
    // 1e30 is far beyond what a 64-bit integer holds, about 9.2e18, so the gain has to be limited
    // before it is converted.
    publish(TakeLootEvent{.lootType = LootType::Experience, .value = 1e30f});
    publish(TakeLootEvent{.lootId = 1, .lootType = LootType::Material, .value = 1e30f});

    EXPECT_EQ(account.getCoin(), AccountData::kMostBalance);
    EXPECT_EQ(game().battleData.getCoinEarn(), kLargest);
    EXPECT_EQ(account.getLevel(), BattleAccount::kMaxPlayerLevel);
    EXPECT_EQ(game().getMaterial(1)->getQuantity(), kMostItems);
}

TEST_F(BattleBooks, ArchersOfTheFirstTierAreCreditedWithBothDamageAndKills) {
    enter();
    publish(ReloadArcherEvent{.level = 1});
    const GameObjectPtr archer = tagged(Tag::Archer).at(0);
    const GameObjectPtr rat = spawn("Monster_Rat");
    const GameObjectPtr boss = spawn("Boss_Jaw");
    // A hit by a monster on the robot must leave no entry, which is why the damage list below has
    // one item and not two.
    publish(HitEvent{.damage = 3, .attacker = rat, .target = robot()});
    // The attacker is a bare object, as a projectile would be, and the credit goes to the owner.
    // 12 damage is enough for a boss with 10 health, and the full 12 is recorded.
    publish(HitEvent{.damage = 12, .owner = archer, .attacker = makeObject(), .target = boss});
    step();

    const BattleData& statistics = game().battleData;
    ASSERT_EQ(statistics.getDamageList().size(), 1u);
    EXPECT_EQ(statistics.getDamageList()[0].getDamage(), 12);
    EXPECT_EQ(statistics.getKillTally().at("Archer_1").getKill(), 1);
    EXPECT_EQ(statistics.getNumberBossDead(), 1);
}

TEST_F(BattleBooks, TheRobotsEnergyPaysForEverySkill) {
    enter();
    const GameObjectPtr gadget = spawn("Gadget_ArrowShooter");
    auto& pool = *robot()->get<EnergyComp>();
    const auto& messages = record<ShowTextInfoEvent>();
    // Sets the pool afresh for each check and hands out a pointer to a local, which is valid
    // because the answer is read before the lambda returns.
    const auto canPay = [&](float energy, bool isShowWarning) {
        bool isEnough = false;
        pool.setCurrentEnergy(energy);
        publish(CheckEnergyEvent{.owner = gadget,
                                 .isEnough = &isEnough,
                                 .energy = 30,
                                 .energyType = EnergyCostType::Percent,
                                 .isShowWarning = isShowWarning});
        return isEnough;
    };
    // The cost is 30 percent of the robot's 200 energy, so 60 is just enough and 59.5 is not. With
    // 50 in the pool 10 are missing, and the angle brackets around the number make sure that it is
    // not part of a longer one.
    EXPECT_TRUE(canPay(60, true));
    EXPECT_FALSE(canPay(59.5f, false));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(canPay(50, true));
    EXPECT_THAT(messages.at(0).text, testing::HasSubstr(">10<"));

    const auto& gauges = record<UpdateRobotHudEvent>();
    // The pool still holds 50 from the last check, as checks take nothing. The first skill leaves
    // 15; the second costs more than that and stops at 0, yet both are counted.
    publish(SkillEvent{.energy = 35, .owner = gadget});
    publish(SkillEvent{.energy = 35, .owner = gadget});
    ASSERT_EQ(gauges.size(), 2u);
    EXPECT_EQ(gauges[0].currentEnergy, 15);
    EXPECT_EQ(gauges[1].currentEnergy, 0);
    EXPECT_EQ(game().battleData.getSkillTally().at("Gadget_ArrowShooter").getSkill(), 2);
}

struct BattleLoot : test::Battlefield {
    GameObjectPtr carrierOf(LootType type, Vec3 position, float value) {
        const GameObjectPtr carrier = makeObject(position);
        carrier->add<SelfTouchComp>()->setSize({10, 10});
        carrier->add<LootComp>([&](LootComp& loot) {
            loot.setLootId(1);
            loot.setLootType(type);
            loot.setValue(value);
        });
        return carrier;
    }
    static void touch(TouchPhase phase, Vec2 position) { publish(TouchEvent{.position = position, .phase = phase}); }

    // Recording starts with the fixture, before enter. The list belongs to the subscription, so
    // the reference holds as long as the world does.
    const std::vector<TakeLootEvent>& taken = record<TakeLootEvent>();
};

TEST_F(BattleLoot, BonusesRaiseCoinsButNotPickUpsWhichAreThrownOffTheRoad) {
    enter();
    // Adds half of the value: a coin drop of 10 becomes 15, while the pick-ups below must keep
    // their 10.
    listen<BuffLootEvent>([](const BuffLootEvent& event) { *event.amount += event.value / 2; });
    publish(DeadEvent{.object = carrierOf(LootType::Coin, {800, 200, 0}, 10)});
    publish(DeadEvent{.object = carrierOf(LootType::GiftCoin, {800, 200, 0}, 10)});
    // Only the coins are paid at the moment of death; the gift carrier's death pays nothing.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].value, 15);

    const struct {
        LootType type;
        Vec3 from;
        Vec3 velocity;
    } cases[] = {{LootType::Material, {1300, 200, 0}, {-149, -198, 550}},
                 {LootType::Material, {800, 350, 0}, {1, 202, 550}},
                 {LootType::CommonItem, {1300, 300, 0}, {1, -348, 550}}};
    for (const auto& expected : cases) {
        // Fixed rolls make the throw exact. The 1 ends up in x and the 2 in y, on top of a push
        // that depends on the place: 1 - 150 = -149 and 2 - 200 = -198 in the first case, 2 + 200
        // = 202 in the second.
        scriptRolls({1, 2});
        publish(DeadEvent{.object = carrierOf(expected.type, expected.from, 10)});
        const GameObjectPtr pickUp = tagged(Tag::PickUp).at(0);
        EXPECT_EQ(pickUp->get<PhysicsComp>()->getVelocity(), expected.velocity);
        EXPECT_EQ(pickUp->get<LootComp>()->getValue(), 10);
        // Clears the field, so that the next case finds its own pick-up at index 0.
        pickUp->selfRemove();
    }
}

TEST_F(BattleLoot, WhatIsTouchedPaysOnceAndOutsideABattleIsSavedAtOnce) {
    save.withCoins(0);
    enter();
    const GameObjectPtr monster = carrierOf(LootType::Material, {800, 200, 0}, 5);
    publish(DeadEvent{.object = monster});
    // The dead carrier lies under the same point as its drop and would be touched along with it.
    monster->selfRemove();
    // Its height of 100 puts it on screen at 100 + 100 = 200, level with the pick-up, so a single
    // touch at (805, 205) reaches both.
    carrierOf(LootType::GiftCoin, {800, 100, 100}, 40);
    const std::size_t nodesBefore = layer().children().size();

    touch(TouchPhase::Began, {805, 205});
    touch(TouchPhase::Ended, {805, 205});
    // A second touch at the same place must pay nothing more. No BeginBattleEvent was published,
    // so the save already holds the results below.
    touch(TouchPhase::Began, {805, 205});
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_EQ(save.read("SELECT Quantity FROM Material WHERE Id = 1"), "5");
    EXPECT_EQ(save.read("SELECT CAST(Coin AS INT) FROM Account"), "40");
    EXPECT_GT(layer().children().size(), nodesBefore);

    // Far shorter than the 100 seconds a pick-up may lie there, so it is gone because it was taken
    // and not because its time ran out.
    runFor(4);
    EXPECT_TRUE(tagged(Tag::PickUp).empty());
    EXPECT_EQ(layer().children().size(), nodesBefore) << "the rising marks are gone";
}

TEST_F(BattleLoot, ATouchBelongsToTheObjectsUnderItsBeginning) {
    const GameObjectPtr object = carrierOf(LootType::Coin, {100, 100, 0}, 1);
    std::vector<TouchPhase> heard;
    listen<SelfTouchEvent>([&](const SelfTouchEvent& event) { heard.push_back(event.phase); });
    // The object covers 100 to 110 on each axis with its edge included, so 110 is a hit and 111 a
    // miss.
    const Vec2 on(110, 110);
    const Vec2 off(111, 110);
    for (const auto& [from, to] : {std::pair{off, on}, {on, off}, {on, on}}) {
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
    }
    using enum TouchPhase;
    // The touch that begins outside is not heard, even though it ends on the object. The second is
    // followed off the object and ends as EndedOutside; the third stays on it and ends as Ended.
    EXPECT_THAT(heard, testing::ElementsAre(Began, Moved, EndedOutside, Began, Moved, Ended));
}

} // namespace
} // namespace ferrowick
