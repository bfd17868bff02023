#include "ui/battle/game_speed.h"

#include "core/ecs/system_manager.h"
#include "core/physics/collision_system.h"
#include "engine/runtime/stage.h"
#include "game/brindor_game.h"

namespace ferrowick {
namespace {

constexpr float kFastTimeScale = 1.8f;
constexpr int kFastCollisionChecks = 2;

} // namespace

void applyGameSpeed() {
    const bool isFast = BrindorGame::instance().setting.getIsX2Speed();
    // A time scale of 0 is a pause, which a change of speed doesn't lift.
    if (engine::Stage& stage = engine::stage(); stage.timeScale() != 0)
        stage.setTimeScale(isFast ? kFastTimeScale : 1);
    if (auto* collisions = SystemManager::instance().getSystem<CollisionSystem>())
        collisions->setMultiFixCheck(isFast ? kFastCollisionChecks : 1);
}

} // namespace ferrowick
