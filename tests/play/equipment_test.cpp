/*
 * Checks that what the save says about worn equipment and rank reaches the units in play. The
 * fixture writes the knight, his place in the deck and his one item straight into the database. A
 * change made after the game has started is followed by a restart, and the effect is then read
 * from the components of the living units.
 */
#include <gtest/gtest.h>

#include <vector>

#include "components/combat/health.h"
#include "components/combat/stats.h"
#include "core/ecs/game_manager.h"
#include "core/ecs/game_object.h"
#include "game/brindor_game.h"
#include "support/player.h"

namespace ferrowick {
namespace {

struct EquipmentInBattle : testing::Test {
    // Runs before a test calls player.start(), so the game already finds the knight owned and
    // placed in the deck at its first load.
    EquipmentInBattle() {
        player.save.atWave(100).withAccount("RobotLevel", 3).owning("Hero_Knight", 20);
        player.save.with(
            "INSERT INTO DeckCharacter(Deck, Character, CharacterType, StayIndex) "
            "VALUES(1, 'Hero_Knight', 7, 1)");
    }

    // A missing unit makes at(0) throw, which fails the test at the lookup instead of reading from
    // an empty list.
    static GameObjectPtr first(Tag tag) { return GameManager::instance().getAllGameObjectsByTag(tag).at(0); }
    static float damageOf(Tag tag) { return first(tag)->get<DamageComp>()->getCalculatedDamage(); }
    static float healthOf(Tag tag) { return first(tag)->get<HealComp>()->getMaxHP(); }

    /// Gives the knight an item whose only line is that ability at 50.
    void wear(int abilityId) {
        player.save.with(
            "INSERT OR REPLACE INTO CraftedEquipment(Id, EquipmentId, BilletId, Level, CharacterId, "
            "TrayIndex) VALUES(1, 1, 1, 1, 'Hero_Knight', 4)");
        // Clears the line of an earlier call, so that a test which calls wear repeatedly has one
        // ability on the item at a time.
        player.save.with("DELETE FROM CraftedEquipmentAbility");
        player.save.with(
            "INSERT INTO CraftedEquipmentAbility(CraftedEquipmentId, EquipmentAbilityId, LineIndex, "
            "Value, ValuePerLevel, ValueAcceleration) VALUES(1, ?, 1, 50, 0, 0)",
            {abilityId});
    }

    void restart() {
        player.restart();
        // Gives the reloaded game a second to run before units are looked up by tag.
        player.wait(1);
    }

    test::Player player;
};

TEST_F(EquipmentInBattle, AWornSwordRaisesTheHerosDamageForGood) {
    player.start();
    player.wait(1);
    const float bare = damageOf(Tag::Hero);
    wear(1);
    restart();
    player.tap("Button_Battle");
    player.wait(2);
    // The 50 acts as a percentage: a bare damage of 20 must become 30. It is read two seconds into
    // a battle, while the bare value was read before one.
    EXPECT_FLOAT_EQ(damageOf(Tag::Hero), bare * 1.5f);
}

TEST_F(EquipmentInBattle, EveryAbilityReachesItsWearerWithTheValueOfItsLine) {
    player.start();
    // Loops over a copy, because the restart in the body may reload the game's own table while it
    // is being walked.
    for (const EquipmentAbilityData& ability : std::vector(BrindorGame::instance().equipmentAbilities)) {
        wear(ability.getId());
        restart();
        bool hasArrived = false;
        for (const GameComponent* component : first(Tag::Hero)->getComponents<GameComponent>()) {
            // Class and field names are compared first, so a field's value is read as a float just
            // where both fit the ability. One matching field on one component is enough.
            for (const ComponentDataHandler& field : component->getData())
                hasArrived |= component->getClass().name == ability.getCompName() &&
                              field.getName() == ability.getDataName() && field.get_float() == 50;
        }
        EXPECT_TRUE(hasArrived) << ability.getName();
    }
}

TEST_F(EquipmentInBattle, TheTopRankStrengthensArchersHeroesAndTheRobot) {
    player.start();
    player.wait(1);
    const float archer = damageOf(Tag::Archer);
    const float hero = damageOf(Tag::Hero);
    const float robot = healthOf(Tag::Robot);
    // Set after the three bare values are taken, so that the rank is the one thing changed between
    // the two measurements.
    player.save.withAccount("Fame", 10);
    restart();
    EXPECT_GT(damageOf(Tag::Archer), archer);
    EXPECT_GT(damageOf(Tag::Hero), hero);
    EXPECT_GT(healthOf(Tag::Robot), robot);
}

} // namespace
} // namespace ferrowick
