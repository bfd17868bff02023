/*
 * Keeps a wave's waiting monsters in one list, counts their delays down and hands over those that
 * are due.
 */
#include "components/effects/battle_state.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace ferrowick {

void SpawnWaveComp::addSpawnUnit(std::string name, Vec3 position, float delay) {
    pending_.push_back({.position = position, .delay = delay, .name = std::move(name)});
}

void SpawnWaveComp::updateSpawnUnits(float dt) {
    for (MonsterSpawnUnit& unit : pending_)
        unit.delay -= dt;
}

std::vector<MonsterSpawnUnit> SpawnWaveComp::getSpawnedUnits() {
    const auto isDue = [](const MonsterSpawnUnit& unit) { return unit.delay <= 0; };
    std::vector<MonsterSpawnUnit> due;
    // Copied before the erase, which uses the same test: delays of 0, 1 and -0.2 give the third,
    // then the first, and leave the second.
    std::copy_if(pending_.rbegin(), pending_.rend(), std::back_inserter(due), isDue);
    std::erase_if(pending_, isDue);
    return due;
}

} // namespace ferrowick
