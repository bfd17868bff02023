#pragma once

#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <string>
#include <vector>

namespace ferrowick {

class GLayerGamePlay;

/// A monster that is about to enter.
struct MonsterSpawnUnit {
    Vec3 position{};
    float delay = 0;
    std::string name;
};

/// The wave being played: its number and kind, its worth, and the monsters waiting to enter.
class SpawnWaveComp final : public Component<SpawnWaveComp, ComponentType::SpawnWave> {
public:
    PROPERTY(bool, IsFinishSpawn);
    DATA_FIELDS(IsFinishSpawn);

    PROPERTY(int, CurrentWave, 1);
    /// The coins that the wave's creeps are worth together.
    PROPERTY(float, TotalCoin);
    PROPERTY(BattleMode, BattleMode);

    void addSpawnUnit(std::string name, Vec3 position, float delay);
    void updateSpawnUnits(float dt);
    /// Takes out the monsters whose delay is over, the one added last first.
    std::vector<MonsterSpawnUnit> getSpawnedUnits();
    void clearSpawnUnits() { pending_.clear(); }

private:
    std::vector<MonsterSpawnUnit> pending_;
};

/// The one place where the end of a battle is decided and read.
class BrindorManagerComp final : public Component<BrindorManagerComp, ComponentType::BrindorManager> {
public:
    PROPERTY(bool, IsEndGame);
    PROPERTY(BattleEnd, TypeEnd);
    DATA_FIELDS(IsEndGame, AS_INT(TypeEnd));

    PROPERTY(GLayerGamePlay*, GLayerGamePlay);
    PROPERTY(GameObjectPtr, Robot);
    /// The boss of the present wave.
    PROPERTY(GameObjectPtr, Boss);
};

} // namespace ferrowick
