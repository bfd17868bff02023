/*
 * Plays the running game to check two things that visit the field: a balloon that pays coins for a
 * tap and then leaves, and material pick-ups that must come to rest where a player can reach them.
 * A last test fights battle after battle and prints how they went. The tests look objects up by
 * prefab name while the game runs. Battles are begun by a published event rather than through the
 * menu.
 */
#include "components/combat/health.h"
#include "components/effects/battle_state.h"
#include "components/effects/loot.h"
#include "core/ecs/game_manager.h"
#include "core/events/battle_events.h"
#include "core/scene/transform_comp.h"
#include "game/brindor_game.h"
#include "game/rules/upgrades.h"
#include "support/player.h"
#include "systems/battle/loot_system.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ferrowick::test {
namespace {

/// The shipped balloon and pick-up, in the running game.
struct BattleVisitors : testing::Test {
    // Answers null when nothing matches, which lets a wait condition poll it, and the first match
    // when several objects share the prefab.
    static GameObjectPtr find(std::string_view prefabName) {
        const auto objects = GameManager::instance().getAllGameObjects();
        const auto found = std::ranges::find(objects, prefabName, &GameObject::getPrefabName);
        return found == objects.end() ? nullptr : *found;
    }
    // A position has three coordinates, but a tap and the design rectangle are flat, so the
    // rendered point is the one to compare. The object must have a TransformComp.
    static Vec2 drawnAt(const GameObjectPtr& object) { return object->get<TransformComp>()->getRenderedPosition(); }

    Player player{{.draws = true}};
};

TEST_F(BattleVisitors, TheFirstBalloonDriftsByAndGivesItsCoinsForATap) {
    player.save.atWave(4).withAccount("RobotLevel", 30).withAccount("ArcherLevel", 6);
    player.start();
    publish(BeginBattleEvent{});
    ASSERT_TRUE(player.waitUntil([] { return find("Reward_Balloon") != nullptr; }));
    const GameObjectPtr balloon = find("Reward_Balloon");
    player.wait(5);
    player.screenshot("balloon");

    // Read right before the tap, so that coins earned earlier in the battle do not count as the
    // balloon's. The reward must be in the account by the time the tap returns.
    const std::int64_t coins = BrindorGame::instance().account.getCoin();
    player.tapAt(drawnAt(balloon));
    EXPECT_GT(BrindorGame::instance().account.getCoin(), coins);
    player.wait(0.3f);
    player.screenshot("balloon_tapped");

    float lastX = drawnAt(balloon).x;
    EXPECT_TRUE(player.waitUntil([&] {
        // Keeps the place from the last poll at which the balloon was still in play. If it is seen
        // at 12, then at -40, and then is gone, lastX stays -40 and the check below holds.
        lastX = isInPlay(balloon) ? drawnAt(balloon).x : lastX;
        return !isInPlay(balloon);
    }));
    EXPECT_LT(lastX, 0) << "it leaves out of sight";
}

TEST_F(BattleVisitors, PickUpsLandInReachFromAnywhereOnTheRoad) {
    player.start();
    MaterialsData& material = BrindorGame::instance().materials.front();
    // Two starts lie on the ground and two at a height of 200, with x from 700 to 1400.
    for (const Vec3 from : {Vec3(1400, 150, 0), Vec3(1240, 300, 200), Vec3(700, 301, 0), Vec3(900, 350, 200)}) {
        const GameObjectPtr monster = GameManager::instance().createGameObject();
        monster->add<TransformComp>()->setPosition(from);
        auto* loot = monster->add<LootComp>();
        loot->setLootType(LootType::Material);
        loot->setLootId(material.getId());
        loot->setValue(1);
        dropLoot(*loot, 1);
        player.wait(3);

        const GameObjectPtr pickUp = find("MaterialRepresent");
        fmt::print("{} {}\n", drawnAt(pickUp).x, drawnAt(pickUp).y);
        player.screenshot("pick_up");
        EXPECT_TRUE(Rect({0, 0}, PlayAreas::kDesignSize).contains(drawnAt(pickUp)));
        // Find returns the first match, so a pick-up left lying would be measured again in place
        // of the next one.
        pickUp->selfRemove();
    }
}

TEST(BattleTmp, Campaign) {
    Player player;
    player.start();
    bool ended = false; BattleEnd how{}; 
    float hp = 0;
    // Stops after sixteen battles, or earlier once the account's wave has passed 10.
    for (int i = 0; i < 16 && BrindorGame::instance().account.getWave() <= 10; ++i) {
        ended = false;
        int w = BrindorGame::instance().account.getWave();
        player.restart(); auto& game = BrindorGame::instance(); Subscriptions subs; subs.add<EndBattleEvent>([&](const EndBattleEvent& e) { ended = true; how = e.typeEnd; }); subs.add<UpdateRobotHudEvent>([&](const UpdateRobotHudEvent& e) { if (e.type == RobotGauge::Health) hp = e.currentHp; });
        publish(ReloadRobotEvent{.level = game.account.getRobotLevel()});
        publish(ReloadArcherEvent{.level = game.account.getArcherLevel()});
        publish(BeginBattleEvent{});
        int frames = 0;
        EXPECT_TRUE(player.waitUntil([&] { ++frames; return ended; }, 200));
        fmt::print("wave {} end {} secs {} hp {} coins {} archers {} robot {}\n", w, int(how), frames / 60, hp, game.battleData.getCoinEarn(), game.account.getArcherLevel(), game.account.getRobotLevel());
        // With the robot at level 2, archers at 7 exceed 3 * 2 = 6 and the robot gets one level.
        // At 6 they do not, and archers are bought until a purchase fails. A defeat also leads to
        // the robot.
        if (how == BattleEnd::Defeat || game.account.getArcherLevel() > 3 * game.account.getRobotLevel()) buyUpgrade(Upgrade::Robot, 1); else while (buyUpgrade(Upgrade::Archer, 1)) {}
 game.saveAccount();
    }
}

} // namespace
} // namespace ferrowick::test
