/*
 * Checks the loot paid out by hits and by deaths. The fixture registers the three systems under
 * test, units are assembled from component recipes, and a published hit or death leaves its
 * payouts in one recorded list. The tests compare the length of that list as well as its values,
 * so an unwanted payout fails them too.
 */
#include "components/combat/targeting.h"
#include "components/effects/loot.h"
#include "core/events/progress_events.h"
#include "support/recipe.h"
#include "support/test_world.h"
#include "systems/battle/extra_loot_systems.h"

#include <gtest/gtest.h>

namespace ferrowick::test {
namespace {

using C = ComponentType;

struct StatusLoot : testing::Test, TestWorld {
    StatusLoot() { addSystems<BuffGiveLootWhenDeadSystem, BuffLootSystem, LootByHitSystem>(); }

    GameObjectPtr member(Team team, const std::vector<Recipe>& recipes) {
        GameObjectPtr unit = makeObject();
        give(unit, {C::Team, {{"TeamId", team}}});
        giveAll(unit, recipes);
        return unit;
    }

    // Member initializers run before the constructor's body, so recording is in place before the
    // systems are added.
    const std::vector<TakeLootEvent>& gains = record<TakeLootEvent>();
};

TEST_F(StatusLoot, AHitTakesItsShareOfTheBuffedLootOfItsKind) {
    // No loot of the monster is marked as Material, so the buff of 500 must not show in the
    // result. Likewise no LootByHit names Experience, so the 9 stays with the monster.
    const auto thief = member(Team::Player, {{C::LootByHit, {{"BuffType", AmountType::Percent}, {"Loot", 10}}},
                                             {C::LootByHit, {{"BuffType", AmountType::Flat}, {"Loot", 10}}},
                                             {C::LootByHit, {{"LootType", LootType::CommonItem}, {"BuffType", 2}}},
                                             {C::BuffLoot, {{"BuffValue", 20}}},
                                             {C::BuffLoot, {{"BuffType", AmountType::Flat}}},
                                             {C::BuffLoot, {{"LootType", LootType::Material}, {"BuffValue", 500}}}});
    const auto monster =
        member(Team::Enemy, {{C::Loot, {{"Value", 50}}},
                             {C::Loot, {{"LootType", LootType::Experience}, {"Value", 9}}},
                             {C::Loot, {{"LootType", LootType::CommonItem}, {"LootId", 7}, {"Value", 2}}}});
    // The attacker is a separate object without loot components; the shares can come only from the
    // owner's.
    publish(HitEvent{.owner = thief, .attacker = makeObject(), .target = monster});

    ASSERT_EQ(gains.size(), 2u);
    EXPECT_FLOAT_EQ(gains[0].value, 11);
    EXPECT_EQ(gains[1].lootId, 7);
    EXPECT_EQ(gains[1].value, 2);
}

TEST_F(StatusLoot, TheOldestDeathBuffPaysForDeathsOnItsHoldersSide) {
    const Recipe health{C::Heal, {{"MaxHP", 250}}};
    const auto holder =
        member(Team::Player, {{C::BuffGiveLootWhenDead, {{"Value", 10}}}, {C::BuffGiveLootWhenDead, {{"Value", 90}}}});
    // Of the three deaths only the second pays: the first is on the other side, and by the third
    // the holder has no team.
    publish(DeadEvent{.object = member(Team::Enemy, {health})});
    publish(DeadEvent{.object = member(Team::Player, {health})});
    holder->removeFirst<TeamComp>();
    publish(DeadEvent{.object = member(Team::Player, {health})});

    ASSERT_EQ(gains.size(), 1u);
    // The first buff's 10 percent of 250 health gives 25; the second buff would have given 225.
    EXPECT_EQ(gains[0].value, 25);
    EXPECT_EQ(gains[0].lootId, LootComp::kNoLootId);
}

} // namespace
} // namespace ferrowick::test
