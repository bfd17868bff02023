/*
 * Runs a battle's spawning on the shared `SpawnWaveComp`. The begin event resets the component and
 * then either starts a custom spawner or looks up a wave, and `update` drives the chosen one until
 * the finished flag is set. A wave's groups enter the component's queue with delays, and
 * `advanceWave` makes monsters of those that are due. Starting a wave from the files replaces the
 * whole `Course`, so an `UpgradeWaveEvent` has to come after that to affect the wave's monsters.
 */
#include "systems/battle/spawn_wave_system.h"

#include "components/combat/health.h"
#include "components/combat/targeting.h"
#include "core/physics/physics_comp.h"
#include "engine/base/log.h"
#include "game/brindor_game.h"
#include "systems/battle/formations.h"

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

constexpr float kOpenFieldWidth = 2000;
constexpr float kCastleFieldWidth = 650;
constexpr Vec3 kRoadEntry{kMonsterEntryX, 245, 0};

constexpr float kLongestSpawningTime = 90;
/// Beyond this wave the spawning time grows with the wave's number, whatever its file says.
constexpr int kLastTimedWave = 1000;
constexpr double kLateSpawningTime = 75;
constexpr double kLateSpawningTimePerWave = 0.05;

constexpr float kStandInBossLead = 8;

/// The bar of a long wave moves too slowly to need news in every frame.
constexpr float kLongWaveTime = 60;
constexpr float kLongWaveProgressInterval = 0.1f;

// Past wave 1000 the time is calculated: wave 1100 gets 100 * 0.05 + 75 = 80 seconds, and from
// wave 1300 on the clamp holds it at 90. Endless waves return first, because the clamp would turn
// their -1 into 0.
float spawningTimeOf(const WaveInfo& wave, BattleMode mode, int waveNumber) {
    if (wave.endless || mode == BattleMode::Endless)
        return SpawnWaveSystem::kEndless;
    const float time =
        waveNumber > kLastTimedWave
            ? static_cast<float>((waveNumber - kLastTimedWave) * kLateSpawningTimePerWave + kLateSpawningTime)
            : wave.totalDelay;
    return std::clamp(time, 0.f, kLongestSpawningTime);
}

/// What one pass over the groups is worth.
float coinsOf(const WaveInfo& wave, int level) {
    float coins = 0;
    for (const CreepInfo& group : wave.creeps)
        coins += coinsOfMonster(group.name, level) * static_cast<float>(group.number);
    return coins;
}

void setBoss(WaveEvent& event, const GameObjectPtr& boss) {
    const auto* health = componentOf<HealComp>(boss);
    event.boss = boss;
    event.bossHp = health ? health->getMaxHP() : 0;
}

} // namespace

void SpawnWaveSystem::onStart() {
    subscribe(&SpawnWaveSystem::onBeginBattle);
    subscribe(&SpawnWaveSystem::onUpgradeWave);
    subscribe(&SpawnWaveSystem::onCreateMonster);
}

// The finished flag keeps `update` idle until a battle begins. The library is rebuilt for each
// component, which reads the index again.
void SpawnWaveSystem::onAdded(SpawnWaveComp& state, const GameObjectPtr&) {
    state_ = share(state);
    state.setIsFinishSpawn(true);
    library_.emplace();
}

void SpawnWaveSystem::onRemoved(SpawnWaveComp& state, const GameObjectPtr&) {
    // A newer component may have taken over already, and the removal of an older one must not
    // clear it.
    if (state_.get() == &state)
        state_.reset();
}

void SpawnWaveSystem::onBeginBattle(const BeginBattleEvent& event) {
    if (!state_)
        return;
    // A replay goes back one wave: an account at wave 12 plays wave 11.
    if (event.isReplay)
        state_->setCurrentWave(BrindorGame::instance().account.getWave() - 1);
    state_->setBattleMode(event.battleMode);
    state_->clearSpawnUnits();
    state_->setIsFinishSpawn(false);
    state_->setTotalCoin(0);
    PlayAreas::setBoundingAreaSize(event.battleMode == BattleMode::Castle ? kCastleFieldWidth : kOpenFieldWidth);

    const int waveNumber = state_->getCurrentWave();
    // The move empties the waiting slot, so the battle after this one uses the wave files unless
    // another spawner is handed in.
    customSpawner_ = std::move(nextCustomSpawner_);
    if (customSpawner_) {
        customSpawner_->onStart(waveNumber);
        return;
    }

    startDelay_ = event.delay;
    map_ = event.map;
    wave_ = library_->findWave(event.battleMode, waveNumber, map_);
    if (!wave_) {
        engine::warn("no wave for battle mode {} at wave {}", static_cast<int>(event.battleMode), waveNumber);
        return;
    }
    spawnWave(waveNumber);
    // Has to follow `spawnWave`, which resets the skip offset that `getMonsterLevel` adds.
    // Earlier, a skip from the previous battle could still raise the coins.
    state_->setTotalCoin(coinsOf(*wave_, getMonsterLevel()));
}

void SpawnWaveSystem::spawnWave(int waveNumber) {
    const BattleMode mode = state_->getBattleMode();
    // Belongs to the previous course, so it must be read before the next line replaces it.
    const bool hasSkippedLastTime = course_.skipOffset > 0;
    course_ = {.spawningTime = spawningTimeOf(*wave_, mode, waveNumber)};
    if (mode == BattleMode::Wave) {
        bossLead_ = wave_->bossDelay == 0 && hasSkippedLastTime ? kStandInBossLead : wave_->bossDelay;
        course_.special = planSpecialMonster(waveNumber);
        course_.balloonTime = planRewardBalloon(waveNumber);
    }

    WaveEvent start{.wave = waveNumber, .duration = course_.spawningTime, .battleMode = mode};
    for (const InitInfo& unit : wave_->init) {
        const GameObjectPtr monster = createMonster(unit.name, unit.position, Height::AsGiven);
        if (monster && unit.boss)
            setBoss(start, monster);
    }
    // Goes out after the initial units are made, so that it can carry their boss. If several are
    // marked as boss, the last one made is announced.
    publish(start);
}

// The offset raises the level of monsters made from now on where that level follows the wave
// number. The multiplier reaches only groups that have not been arranged yet.
void SpawnWaveSystem::onUpgradeWave(const UpgradeWaveEvent& event) {
    course_.skipOffset = event.waveOffset;
    course_.creepMultiplier = event.multiplier;
    startDelay_ = 0;
}

void SpawnWaveSystem::onCreateMonster(const CreateMonsterEvent& event) const {
    const GameObjectPtr monster = createMonster(event.prefabName, event.position, Height::AsGiven);
    // A zero vector means that nothing was asked for, so the monster keeps the velocity or idle
    // position it has.
    if (auto* physics = componentOf<PhysicsComp>(monster); physics && event.velocity != Vec3(0))
        physics->setVelocity(event.velocity);
    if (auto* ai = componentOf<AIComp>(monster); ai && event.idlePosition != Vec3(0))
        ai->setIdlePosition(event.idlePosition);
}

GameObjectPtr SpawnWaveSystem::createMonster(std::string_view name, Vec3 position, Height height) const {
    if (!state_)
        return nullptr;
    GameObjectPtr monster = placeMonster(name, position, height);
    // When `growMonster` gives false the monster is still returned, but no loot is set on it here.
    if (const int level = getMonsterLevel(); monster && growMonster(*monster, level))
        setMonsterLoot(
            *monster, {.mode = state_->getBattleMode(), .wave = state_->getCurrentWave(), .level = level, .map = map_});
    return monster;
}

// Needs an attached component, since the mode is read from it untested. In map battles the level
// comes from the map's power: a power of 50 at level 3 with an increase of 10 looks up 50 + 3 * 10
// = 80. Otherwise the wave number plus the skip offset is looked up.
int SpawnWaveSystem::getMonsterLevel() const {
    const BattleMode mode = state_->getBattleMode();
    if (map_ && mode != BattleMode::Wave && mode != BattleMode::Endless)
        return monsterLevelAt(map_->getPower() + map_->getCurrentLevel() * map_->getPowerIncrease());
    return monsterLevelAt(state_->getCurrentWave() + course_.skipOffset);
}

void SpawnWaveSystem::update(float dt) {
    if (!state_ || state_->getIsFinishSpawn())
        return;

    if (customSpawner_) {
        if (customSpawner_->update(dt)) {
            customSpawner_->onEnd();
            state_->setIsFinishSpawn(true);
        }
    } else if (!wave_) {
        // Not at the beginning itself, which has yet to reach its later listeners.
        publish(InterruptBattleEvent{});
    } else {
        startDelay_ -= dt;
        if (startDelay_ <= 0)
            advanceWave(dt);
    }
}

void SpawnWaveSystem::advanceWave(float dt) {
    state_->updateSpawnUnits(dt);
    sendGroup();
    sendExtras();
    sendLateBoss();
    for (const MonsterSpawnUnit& unit : state_->getSpawnedUnits())
        createMonster(unit.name, unit.position, Height::Natural);

    // Checked after the senders, so a boss without any lead still comes in the step that ends the
    // spawning.
    if (course_.spawningTime != kEndless && course_.elapsed >= course_.spawningTime)
        state_->setIsFinishSpawn(true);
    course_.elapsed += dt;
    course_.sinceGroup += dt;
    reportProgress(dt);
}

void SpawnWaveSystem::sendGroup() {
    // The comparison is strict, so nothing is sent in the first step, where both values are 0; the
    // first group follows in the next one.
    if (wave_->creeps.empty() || course_.sinceGroup <= course_.groupWait)
        return;
    const CreepInfo& group = wave_->creeps[course_.nextGroup];
    course_.sinceGroup = 0;
    // A group's delay is the wait after it. With delays of 3 and 5, the second group comes about 3
    // seconds after the first, and the first comes round again about 5 seconds later.
    course_.groupWait = group.delay;
    course_.nextGroup = (course_.nextGroup + 1) % wave_->creeps.size();
    for (MonsterSpawnUnit& unit : arrangeGroup(group, course_.creepMultiplier))
        state_->addSpawnUnit(std::move(unit.name), unit.position, unit.delay);
}

void SpawnWaveSystem::sendExtras() {
    if (course_.special && course_.elapsed >= course_.special->time) {
        createMonster(course_.special->name, kRoadEntry, Height::Natural);
        course_.special.reset();
    }
    if (course_.balloonTime && course_.elapsed >= *course_.balloonTime) {
        launchRewardBalloon(state_->getCurrentWave(), getMonsterLevel());
        course_.balloonTime.reset();
    }
}

void SpawnWaveSystem::sendLateBoss() {
    const bool hasBoss = !wave_->boss.empty() || course_.skipOffset > 0;
    // The test for a positive time keeps the boss out of endless waves, whose -1 would otherwise
    // make it due at once.
    const bool isDue = course_.spawningTime > 0 && course_.elapsed >= course_.spawningTime - bossLead_;
    if (course_.isBossSent || !hasBoss || !isDue)
        return;

    const std::string_view name = wave_->boss.empty() ? pickStandInBoss() : wave_->boss;
    if (const GameObjectPtr boss = createMonster(name, kRoadEntry, Height::Natural)) {
        WaveEvent arrival;
        setBoss(arrival, boss);
        publish(arrival);
    }
    // Set even if the boss could not be made, so that it is not tried again in every frame. It
    // also ends the progress reports.
    course_.isBossSent = true;
}

void SpawnWaveSystem::reportProgress(float dt) {
    const BattleMode mode = state_->getBattleMode();
    if (course_.isBossSent || (mode != BattleMode::Wave && mode != BattleMode::Forest))
        return;
    course_.sinceProgress += dt;
    // Up to 60 seconds the interval is 0 and every frame reports. A wave marked endless in its
    // file does so too, with a duration of -1.
    if (course_.sinceProgress >= (course_.spawningTime > kLongWaveTime ? kLongWaveProgressInterval : 0)) {
        course_.sinceProgress = 0;
        publish(WaveProgressEvent{.elapsed = course_.elapsed, .duration = course_.spawningTime});
    }
}

} // namespace ferrowick
