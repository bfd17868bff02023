/*
 * Creates monsters by timers instead of from a wave file. Each update of the snow battle advances
 * the clock, sends a snowman if the quota allows, raises the quota when a stage ends, and sends a
 * gust when one is due. Everything goes through createMonster, which sets the level and the loot.
 * The battle's spawning ends by time alone, whether or not monsters are still alive.
 */
#include "systems/battle/custom_spawners.h"

#include "components/combat/amount.h"
#include "components/combat/health.h"
#include "components/combat/level.h"
#include "core/ecs/game_object.h"
#include "core/events/battle_events.h"
#include "engine/base/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ferrowick {
namespace {

using engine::random::real;

constexpr std::string_view kSnowman = "Monster_Snowman";
constexpr std::string_view kGust = "SnowWind";

constexpr float kSpawningTime = 120;
constexpr float kProgressInterval = 0.1f;
// Twenty stages of 6 seconds fill the 120 seconds of spawning, so these three values belong
// together.
constexpr float kStageLength = 6;
constexpr int kLastStage = 20;
constexpr float kSnowmenPerStage = 8;

constexpr int kNearestLane = 150;
constexpr int kFarthestLane = 350;
constexpr float kFirstSnowmanTime = 0.5f;
constexpr float kShortestSnowmanGap = 0.1f;
constexpr float kLongestSnowmanGap = 1;

constexpr Vec3 kGustEntry{1340, 375, 0};
constexpr float kFirstGustTime = 5;
constexpr float kShortestGustGap = 8;
constexpr float kLongestGustGap = 12;

/// Snowmen are soft for beginners and hard for veterans.
struct Firmness {
    int belowLevel;
    float healthPercent;
};
// Rows must ascend by belowLevel, which is exclusive: level 4 gets -70 percent and level 5 already
// gets -50. The last row catches the high levels.
constexpr std::array<Firmness, 8> kFirmness{{{5, -70},
                                             {20, -50},
                                             {40, -30},
                                             {70, -10},
                                             {120, 10},
                                             {200, 40},
                                             {400, 60},
                                             {std::numeric_limits<int>::max(), 80}}};

// Changes both the base health and its growth per level. At level 10, a base of 200 loses 50
// percent and becomes 100.
void firmUp(const GameObject& snowman, int level) {
    auto* growth = snowman.get<LevelComp>();
    auto* health = snowman.get<HealComp>();
    if (!growth || !health)
        return;
    const float percent = std::ranges::upper_bound(kFirmness, level, {}, &Firmness::belowLevel)->healthPercent;
    health->setBaseHP(health->getBaseHP() + percentOf(health->getBaseHP(), percent));
    growth->setHealUpgrade(growth->getHealUpgrade() + percentOf(growth->getHealUpgrade(), percent));
}

} // namespace

GameObjectPtr SpawnCustom::createMonster(std::string_view name, Vec3 position, Height height) {
    GameObjectPtr monster = placeMonster(name, position, height);
    if (!monster)
        return nullptr;
    const int level = getMonsterLevel();
    if (name == kSnowman)
        firmUp(*monster, level);
    // Comes after firmUp, which has to alter the base values before the level is applied to them.
    growMonster(*monster, level);
    addLoot(monster);
    return monster;
}

void SpawnCustomNoel::onStart(int wave) {
    *this = {};
    // The reset above also clears the wave held by the base class, so the wave must be set after
    // it.
    setWave(wave);
    untilSnowman_ = kFirstSnowmanTime;
    untilGust_ = kFirstGustTime;
    nextStageTime_ = kStageLength + real(-1, 1);
    // Rounds to between 7 and 10 snowmen for the first stage, which ends after 5 to 7 seconds.
    quota_ = static_cast<int>(std::lround(kSnowmenPerStage + real(-1, 2)));
    publish(WaveEvent{.wave = 1, .duration = kSpawningTime});
}

bool SpawnCustomNoel::update(float dt) {
    elapsed_ += dt;
    sendSnowman(dt);
    advanceStage();
    sendGust(dt);

    sinceProgress_ += dt;
    if (sinceProgress_ >= kProgressInterval) {
        sinceProgress_ = 0;
        publish(WaveProgressEvent{.elapsed = elapsed_, .duration = kSpawningTime});
    }
    return elapsed_ >= kSpawningTime;
}

void SpawnCustomNoel::sendSnowman(float dt) {
    // While the quota is met the countdown stands still, and it resumes where it stopped once
    // advanceStage raises the quota. One call sends one snowman at most, however long the frame.
    if (spawned_ >= quota_)
        return;
    untilSnowman_ -= dt;
    if (untilSnowman_ > 0)
        return;
    createMonster(kSnowman, {kMonsterEntryX, engine::random::between(kNearestLane, kFarthestLane), 0}, Height::Natural);
    ++spawned_;
    untilSnowman_ = real(kShortestSnowmanGap, kLongestSnowmanGap);
}

void SpawnCustomNoel::advanceStage() {
    if (elapsed_ < nextStageTime_ || stage_ >= kLastStage)
        return;
    const auto stage = static_cast<float>(++stage_);
    // Time and quota are counted from the start of the battle, so the random shifts do not add up
    // and snowmen still owed carry over. Stage 3 ends at 17 to 19 seconds with a quota of 23 to
    // 25.
    nextStageTime_ = kStageLength * stage + real(-1, 1);
    quota_ = static_cast<int>(std::lround(kSnowmenPerStage * stage + real(-1, 1)));
}

void SpawnCustomNoel::sendGust(float dt) {
    untilGust_ -= dt;
    if (untilGust_ >= 0)
        return;
    untilGust_ = real(kShortestGustGap, kLongestGustGap);
    createMonster(kGust, kGustEntry, Height::Natural);
}

} // namespace ferrowick
