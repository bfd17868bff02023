// A battle in which every object id is taken. What cannot be made is left out, nothing crashes, and the wave can still
// be won: by what there is, and by what comes once ids are free again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/ecs/game_manager.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "ui/battle/end_dialog.h"

namespace ferrowick::test {
namespace {

constexpr float kLongestBattle = 300;

struct FaultsFullRegistry : testing::Test {
    FaultsFullRegistry() { player.save.atWave(6).withAccount("RobotLevel", 200).withAccount("ArcherLevel", 200); }

    /// Takes every id that is left.
    void fill() {
        while (const GameObjectPtr object = GameManager::instance().createGameObject())
            fillers.push_back(object);
    }

    void release(std::size_t count) {
        for (; count > 0 && !fillers.empty(); --count) {
            GameManager::instance().removeGameObject(fillers.back()->getEid());
            fillers.pop_back();
        }
    }

    static std::vector<GameObjectPtr> monsters() {
        return GameManager::instance().getAllGameObjectsByTag(Tag::Monster);
    }

    bool isWon() {
        return player.waitUntil([this] { return player.screen<GLayerEndGame>(); }, kLongestBattle) &&
               BrindorGame::instance().account.getWave() == 7;
    }

    Player player;
    std::vector<GameObjectPtr> fillers;
};

TEST_F(FaultsFullRegistry, ABattleWithoutFreeIdsGoesOnAndIsWonOnceIdsAreFree) {
    player.start();
    player.wait(1);
    fill();
    player.tap("Button_Battle");
    player.wait(10);
    EXPECT_EQ(GameManager::instance().getObjectCount(), GameManager::kMaxEntities);
    EXPECT_FALSE(player.screen<GLayerEndGame>());

    EXPECT_TRUE(monsters().empty());
    EXPECT_THAT(player.takeWarnings(), testing::Contains(testing::HasSubstr("no room for another object")));

    release(fillers.size() / 2);
    EXPECT_TRUE(player.waitUntil([this] { return !monsters().empty(); }));
    EXPECT_TRUE(isWon());
}

TEST_F(FaultsFullRegistry, AWaveIsWonWithWhatThereIs) {
    // Archers need an object for every arrow, but a knight strikes with his sword.
    player.save.owning("Hero_Knight", 200).with("INSERT INTO DeckCharacter VALUES(1, 'Hero_Knight', 7, 1)");
    player.start();
    player.tap("Button_Battle");
    ASSERT_TRUE(player.waitUntil([this] { return !monsters().empty(); }));
    fill();
    EXPECT_TRUE(isWon());
    player.takeWarnings();
}

} // namespace
} // namespace ferrowick::test
