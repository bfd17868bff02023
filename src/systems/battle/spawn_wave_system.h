#pragma once

#include "components/effects/battle_state.h"
#include "core/ecs/game_system.h"
#include "core/events/battle_events.h"
#include "core/events/object_events.h"
#include "systems/battle/custom_spawners.h"
#include "systems/battle/wave_extras.h"
#include "systems/battle/wave_library.h"

#include <memory>
#include <optional>

namespace ferrowick {

/// Brings a battle's monsters: the wave's groups in turn, over and over until its time is up, then marks the end of
/// spawning on the `SpawnWaveComp`. It also makes the monsters that others ask for.
///
/// A battle for which the files have no wave is interrupted in its first frame. Without a `SpawnWaveComp` the system
/// does nothing.
class SpawnWaveSystem final : public ComponentSystem<SpawnWaveComp, Listed::FirstOfObject> {
public:
    /// The spawning time of a wave that never ends.
    static constexpr float kEndless = -1;

    void onStart() override;
    void update(float dt) override;

    /// Hands the next battle, and only that one, to the spawner.
    void setNextCustomSpawner(std::unique_ptr<SpawnCustom> spawner) { nextCustomSpawner_ = std::move(spawner); }

    /// Puts a monster on the field with the present battle's level and loot. Empty when it cannot be made.
    GameObjectPtr createMonster(std::string_view name, Vec3 position, Height height) const;
    int getMonsterLevel() const;

private:
    /// How far the present wave has come. Times are in seconds.
    struct Course {
        float spawningTime = 0;
        float elapsed = 0;
        std::size_t nextGroup = 0;
        float sinceGroup = 0;
        float groupWait = 0;
        float sinceProgress = 0;
        bool isBossSent = false;
        /// How many waves ahead the monsters are when the player skips, and how many more there are of them.
        int skipOffset = 0;
        float creepMultiplier = 1;
        /// Each only until it has come.
        std::optional<SpecialMonster> special{};
        std::optional<float> balloonTime{};
    };

    void onAdded(SpawnWaveComp& state, const GameObjectPtr& object) override;
    void onRemoved(SpawnWaveComp& state, const GameObjectPtr& object) override;
    void onBeginBattle(const BeginBattleEvent& event);
    void onUpgradeWave(const UpgradeWaveEvent& event);
    void onCreateMonster(const CreateMonsterEvent& event) const;

    void spawnWave(int waveNumber);
    void advanceWave(float dt);
    void sendGroup();
    void sendExtras();
    void sendLateBoss();
    void reportProgress(float dt);

    /// The component that was attached last.
    std::shared_ptr<SpawnWaveComp> state_;
    std::optional<WaveLibrary> library_;
    std::unique_ptr<SpawnCustom> nextCustomSpawner_;
    std::unique_ptr<SpawnCustom> customSpawner_;

    const MapData* map_ = nullptr;
    std::optional<WaveInfo> wave_;
    Course course_;
    float startDelay_ = 0;
    /// How long before the end of spawning the late boss comes. Only campaign waves set it.
    float bossLead_ = 0;
};

} // namespace ferrowick
