#pragma once

#include "systems/battle/monsters.h"

#include <string_view>

namespace ferrowick {

/// Takes the place of the wave files for one battle, and decides by itself what comes and when it is over.
class SpawnCustom {
public:
    virtual ~SpawnCustom() = default;

    virtual void onStart(int wave) = 0;
    virtual void onEnd() = 0;
    /// True once it has nothing more to send.
    virtual bool update(float dt) = 0;

    virtual int getMonsterLevel() const { return monsterLevelAt(wave_); }
    /// Each new monster passes through here; it keeps its prefab's loot unless this changes it.
    virtual void addLoot(const GameObjectPtr& /*monster*/) {}

    /// Puts a monster on the field at the spawner's level. Empty when it cannot be made.
    GameObjectPtr createMonster(std::string_view name, Vec3 position, Height height);

protected:
    void setWave(int wave) { wave_ = wave; }

private:
    int wave_ = 0;
};

/// The snow battle: two minutes of snowmen, about eight in each stage, with a gust of snow now and then.
class SpawnCustomNoel final : public SpawnCustom {
public:
    void onStart(int wave) override;
    void onEnd() override {}
    bool update(float dt) override;

private:
    void sendSnowman(float dt);
    void advanceStage();
    void sendGust(float dt);

    float elapsed_ = 0;
    int stage_ = 1;
    float nextStageTime_ = 0;
    /// Snowmen since the start, and how many there are to be by the end of the stage.
    int spawned_ = 0;
    int quota_ = 0;
    float untilSnowman_ = 0;
    float untilGust_ = 0;
    float sinceProgress_ = 0;
};

} // namespace ferrowick
