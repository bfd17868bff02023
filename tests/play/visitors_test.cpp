/*
 * Plays the battle's visitors in the running game: a balloon that pays coins for a tap, a skill on
 * it that heals the robot, and loot dropped from several spots. Each test starts the player, then
 * finds live objects by prefab name and taps or checks them where they are drawn. The results are
 * read from the account, the robot's health or the drawn position.
 */
#include "components/combat/health.h"
#include "components/effects/loot.h"
#include "core/ecs/game_manager.h"
#include "core/events/battle_events.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "game/brindor_game.h"
#include "render/drawables/sub_visuals.h"
#include "support/player.h"
#include "systems/battle/granted_skills.h"
#include "systems/battle/loot_system.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ferrowick::test {
namespace {

/// From the bottom of the screen to the hedge on the horizon.
constexpr Rect kGround{0, 0, 1334, 450};

/// The shipped balloon and pick-up, in the running game.
struct BattleVisitors : testing::Test {
    // Returns the first object made from that prefab, or null if there is none, so it can serve as
    // a waiting condition. A second object of the same prefab stays hidden behind the first.
    static GameObjectPtr find(std::string_view prefabName) {
        const auto objects = GameManager::instance().getAllGameObjects();
        const auto found = std::ranges::find(objects, prefabName, &GameObject::getPrefabName);
        return found == objects.end() ? nullptr : *found;
    }
    static Vec2 drawnAt(const GameObjectPtr& object) { return object->get<TransformComp>()->getRenderedPosition(); }

    Player player;
};

TEST_F(BattleVisitors, TheFirstBalloonDriftsByAndGivesItsCoinsForATap) {
    player.save.atWave(4).withAccount("RobotLevel", 30).withAccount("ArcherLevel", 6);
    player.start();
    publish(BeginBattleEvent{});
    ASSERT_TRUE(player.waitUntil([] { return find("Reward_Balloon") != nullptr; }));
    const GameObjectPtr balloon = find("Reward_Balloon");
    player.wait(5);
    EXPECT_EQ(balloon->getComponentCount<SubSpriteComp>(), 2) << "the parcel and the hint";
    player.screenshot("balloon");

    const std::int64_t coins = BrindorGame::instance().account.getCoin();
    player.tapAt(drawnAt(balloon));
    EXPECT_GT(BrindorGame::instance().account.getCoin(), coins);
    player.wait(0.3f);
    player.screenshot("balloon_tapped");

    float lastX = drawnAt(balloon).x;
    EXPECT_TRUE(player.waitUntil([&] {
        // The position is read only while the balloon is in play, so lastX keeps the last value
        // from before it left.
        lastX = isInPlay(balloon) ? drawnAt(balloon).x : lastX;
        return !isInPlay(balloon);
    }));
    EXPECT_LT(lastX, 0) << "it leaves out of sight";
}

TEST_F(BattleVisitors, TheSecondRewardAlsoMendsTheRobotOnce) {
    player.start();
    publish(BeginBattleEvent{});
    const GameObjectPtr balloon = spawnAt("Reward_Balloon", {900, 250, 260});
    grantSkills(*balloon, "skills/rewardballoon/skillcomp/reward_2_skillcomp.skill", 1);
    HealComp& health = *find("Robot")->get<HealComp>();
    // Health must hold at 1 for half a second before the tap, so that a rise afterwards comes from
    // the tap and not from regeneration. The first call must end above 1 and the second at exactly
    // 1.
    const auto healthAfterTap = [&] {
        health.setCurrentHP(1);
        player.wait(0.5f);
        EXPECT_EQ(health.getCurrentHP(), 1);
        player.tapAt(drawnAt(balloon));
        player.wait(0.5f);
        return health.getCurrentHP();
    };
    EXPECT_GT(healthAfterTap(), 1);
    EXPECT_EQ(healthAfterTap(), 1);
}

TEST_F(BattleVisitors, PickUpsLandInReachFromAnywhereOnTheRoad) {
    player.start();
    MaterialsData& material = BrindorGame::instance().materials.front();
    for (const Vec3 from : {Vec3(1334, 150, 0), Vec3(1240, 300, 200), Vec3(700, 301, 0), Vec3(900, 350, 200)}) {
        const GameObjectPtr monster = GameManager::instance().createGameObject();
        monster->add<TransformComp>()->setPosition(from);
        auto* loot = monster->add<LootComp>();
        loot->setLootType(LootType::Material);
        loot->setLootId(material.getId());
        loot->setValue(1);
        dropLoot(*loot, 1);
        player.wait(3);

        const GameObjectPtr pickUp = find("MaterialRepresent");
        player.screenshot("pick_up");
        EXPECT_TRUE(kGround.contains(drawnAt(pickUp)));
        // If this pick-up stayed, find could return it again in the next round and the new one
        // would go unchecked.
        pickUp->selfRemove();
    }
}

} // namespace
} // namespace ferrowick::test
