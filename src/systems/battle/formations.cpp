/*
 * Lays out a group of monsters along the right side of the field. `arrangeGroup` settles the head
 * count and calls `arrangeMonster` for each index, which assigns a lane across the road and then
 * lets the arrangement shift, scatter or delay the monster. Nothing is kept between calls.
 */
#include "systems/battle/formations.h"

#include "engine/base/random.h"
#include "systems/battle/monsters.h"

#include <algorithm>
#include <cmath>

namespace ferrowick {
namespace {

constexpr float kRoadNearSide = 150;
constexpr int kRoadWidth = 200;
constexpr float kJitter = 10;
constexpr float kLonerJitter = 100;

constexpr float kAmbushX = 1150;
constexpr float kAmbushStep = 20;
constexpr float kCrescentDepth = 100;
// The wings of a wedge differ, so that it looks even in perspective.
constexpr float kFarWingStep = 40;
constexpr float kNearWingStep = 30;
constexpr float kSlantStep = 40;

MonsterSpawnUnit arrangeMonster(const CreepInfo& group, int index, int count) {
    // Whole units only: three monsters get lanes of 66 and stand at y 183, 249 and 315. `count` is
    // at least 1, because the caller's loop does not run otherwise.
    const int laneWidth = kRoadWidth / count;
    const auto place = static_cast<float>(index);
    const float fromMiddle = place - static_cast<float>(count - 1) / 2;
    // Never negative: of five monsters, index 0 on the near side gets 60, the middle one 0 and
    // index 4 on the far side 80.
    const float wing = fromMiddle > 0 ? kFarWingStep * fromMiddle : -kNearWingStep * fromMiddle;
    // A lone monster's lane centre is y 250, so a jitter of 100 still keeps it on the road,
    // between 150 and 350.
    const float jitter = count == 1 ? kLonerJitter : kJitter;

    MonsterSpawnUnit unit{
        .position = {kMonsterEntryX, kRoadNearSide + (place + 0.5f) * static_cast<float>(laneWidth), 0},
        .name = group.name};
    switch (group.arrange) {
    case Arrangement::Ambush:
        unit.position.x = kAmbushX - kAmbushStep * place;
        if (count == 1)
            unit.position.y += engine::random::real(-jitter, jitter);
        unit.delay = engine::random::fraction();
        break;
    case Arrangement::Straggle:
        unit.delay = engine::random::fraction();
        unit.position.y += engine::random::real(-jitter, jitter);
        break;
    case Arrangement::Arrowhead: unit.position.x += wing; break;
    // The ends lead here: of five, the middle one starts at 1500 and the outer two at 1440 and
    // 1420.
    case Arrangement::Crescent: unit.position.x += kCrescentDepth - wing; break;
    case Arrangement::Slant: unit.position.x += kSlantStep * static_cast<float>(count - index); break;
    case Arrangement::Line: break;
    }
    return unit;
}

} // namespace

std::vector<MonsterSpawnUnit> arrangeGroup(const CreepInfo& group, float multiplier) {
    // Halves round away from zero, so 5 * 1.5 gives 8, while 1 * 0.4 gives 0 and an empty result.
    const auto count = static_cast<int>(std::lround(static_cast<float>(group.number) * multiplier));
    std::vector<MonsterSpawnUnit> units;
    units.reserve(std::max(count, 0));
    for (int index = 0; index < count; ++index)
        units.push_back(arrangeMonster(group, index, count));
    return units;
}

} // namespace ferrowick
