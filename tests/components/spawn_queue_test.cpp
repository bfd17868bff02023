#include "components/effects/battle_state.h"

#include <gtest/gtest.h>

#include <string>

namespace ferrowick {
namespace {

/// The names of the monsters that are due, in the order in which they come out.
std::string takeDue(SpawnWaveComp& wave) {
    std::string names;
    for (const MonsterSpawnUnit& unit : wave.getSpawnedUnits())
        names += unit.name;
    return names;
}

TEST(BattleSpawnQueue, DueMonstersComeOutOnceAndLastFirstWhileTheRestWait) {
    SpawnWaveComp wave;
    wave.addSpawnUnit("a", {}, 0.25f);
    wave.addSpawnUnit("b", {}, -0.1f);
    wave.addSpawnUnit("c", {}, 0);
    wave.addSpawnUnit("d", {}, 0.5f);
    wave.addSpawnUnit("e", {}, 0.75f);
    EXPECT_EQ(takeDue(wave), "cb");
    EXPECT_EQ(takeDue(wave), "");

    wave.updateSpawnUnits(0.5f);
    EXPECT_EQ(takeDue(wave), "da");

    wave.clearSpawnUnits();
    wave.updateSpawnUnits(1);
    EXPECT_EQ(takeDue(wave), "");
}

} // namespace
} // namespace ferrowick
