/*
 * Checks the bounds of the map area and the extra width of wide screens. The fixture resets the
 * singletons around each test and puts back the visible size, which is shared by the process.
 */
#include "game/play_areas.h"

#include <gtest/gtest.h>

#include "core/ecs/game_manager.h"
#include "core/ecs/game_object.h"
#include "core/scene/transform_comp.h"
#include "engine/scene/scene.h"
#include "game/database/sqlite_manager.h"

namespace ferrowick {
namespace {

class GamePlayAreas : public testing::Test {
protected:
    GamePlayAreas() { resetAllSingletons(); }
    ~GamePlayAreas() override {
        resetAllSingletons();
        engine::setVisibleSize(visibleBefore_);
    }

private:
    // Read before the constructor body runs, so it holds the size from before the test.
    engine::Size visibleBefore_ = engine::visibleSize();
};

TEST_F(GamePlayAreas, TheMapAreaIncludesItsEdgesAndNeedsNoDatabase) {
    const GameObjectPtr object = GameManager::instance().createGameObject();
    // An object without a transform has no position and counts as outside.
    EXPECT_FALSE(PlayAreas::isInMapArea(*object));

    const auto isInside = [&, transform = object->add<TransformComp>()](float x, float y) {
        transform->setPosition(Vec3(x, y, 500));
        return PlayAreas::isInMapArea(*object);
    };
    EXPECT_TRUE(isInside(280, 125));
    EXPECT_TRUE(isInside(1380, 375));
    EXPECT_FALSE(isInside(279.9f, 200));
    // Asking about the area must not create the database manager as a side effect.
    EXPECT_EQ(SQLiteManager::existingInstance(), nullptr);
}

TEST_F(GamePlayAreas, OnlyScreensWiderThanNineToFiveHaveExtraWidth) {
    // 2160 / 1200 is exactly 1.8, and the limit itself is not wide.
    EXPECT_FALSE(PlayAreas::isWide({2160, 1200}));

    engine::setVisibleSize({1625, 750});
    // 1625 - 1334 = 291.
    EXPECT_EQ(PlayAreas::getExtraWidth(), 291);

    resetGameSingletons();
    engine::setVisibleSize({1334, 750.4f});
    EXPECT_FALSE(PlayAreas::isWideScreen());
    EXPECT_EQ(PlayAreas::getExtraWidth(), 0);
}

} // namespace
} // namespace ferrowick
