/*
 * Turns the state of a battle into numbers for automatic play. The survey splits enemies into
 * ground and air, and weighs their number and advance together with the robot's energy and wounds
 * into four scores. Separately, findBestTarget tries a fixed row of spots along the lane and
 * returns the one with the greatest worth of enemies near it.
 */
#include "systems/skills/battle_situation.h"

#include "components/combat/amount.h"
#include "components/combat/auto_play.h"
#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/targeting.h"
#include "components/effects/markers.h"
#include "core/scene/transform_comp.h"

#include <algorithm>
#include <cmath>

namespace ferrowick {
namespace {

/// An enemy's advance is measured from this x.
constexpr float kStartLine = 1200;
/// Above this share energy counts double, as it is about to overflow.
constexpr float kBrimmingEnergy = 0.8f;

// The nine spots run from 650 to 1250, as 650 + 8 * 75 = 1250.
constexpr float kFirstSpot = 650;
constexpr float kSpotSpacing = 75;
constexpr int kSpots = 9;
constexpr int kUnseenBonus = 5;
/// Short of this x an unseen enemy is more urgent still.
constexpr float kNearLine = 800;
constexpr int kNearUnseenBonus = 3;

/// Some of the enemies: how many they are, and how far the foremost has come.
struct Threat {
    float count = 0;
    float advance = 0;

    // An enemy at x 900 has advanced 300. One beyond the start line counts in number, but its
    // advance stays at 0 rather than going negative.
    void add(const GameObject& enemy) {
        ++count;
        if (const auto* transform = enemy.get<TransformComp>())
            advance = std::max(advance, kStartLine - transform->getPosition().x);
    }
};

// A ratio of 0.8 stays 0.8, while 0.9 becomes 1.8. Without a robot or a pool the energy adds
// nothing.
float energyRatioOf(const GameObjectPtr& robot) {
    const auto* pool = componentOf<EnergyComp>(robot);
    const float ratio = pool ? ratioOf(pool->getCurrentEnergy(), pool->getMaxEnergy()) : 0;
    return ratio > kBrimmingEnergy ? 2 * ratio : ratio;
}

// A robot with 30 of 100 points left gives 0.7.
float damageRatioOf(const GameObjectPtr& robot) {
    const auto* health = componentOf<HealComp>(robot);
    return health ? ratioOf(health->getMaxHP() - health->getCurrentHP(), health->getMaxHP()) : 0;
}

// The reach is just under one spacing to either side, so neighbouring spots overlap: an enemy at
// 700 counts for both 650 and 725, but one at exactly 725 only for that spot.
int worthAt(float spot, const GameObject& enemy) {
    const auto* transform = enemy.get<TransformComp>();
    if (!transform || std::abs(transform->getPosition().x - spot) >= kSpotSpacing)
        return 0;
    if (!enemy.has<InvisibleComp>() || enemy.has<TargetableComp>())
        return 1;
    // An unseen enemy that cannot be targeted is worth 9 at the spots 650 and 725, and 6 from 800
    // on.
    return 1 + kUnseenBonus + (spot < kNearLine ? kNearUnseenBonus : 0);
}

} // namespace

BattleSituation BattleSituation::survey(const AutoPlayComp& weights, const GameObjectPtr& robot,
                                        const WalkList<GameObject>& enemies) {
    Threat ground;
    Threat air;
    // An enemy with both tags counts as ground. One with neither still adds to the total number,
    // but not to any advance.
    for (const GameObjectPtr& enemy : enemies) {
        if (enemy->containTag(Tag::Ground))
            ground.add(*enemy);
        else if (enemy->containTag(Tag::Flying))
            air.add(*enemy);
    }

    const float energy = weights.getEnergyWeight() * energyRatioOf(robot);
    const float wounds = weights.getHpWeight() * damageRatioOf(robot);
    const float numbers = weights.getNumEnemyWeight() * static_cast<float>(enemies.size());
    const float advance = weights.getDistanceEnemyWeight() * std::max(ground.advance, air.advance);
    const auto scoreOf = [&](const Threat& threat, float weight) {
        // The weight of ground or air skills scales only the count, not the advance.
        return energy + wounds + weights.getNumEnemyWeight() * weight * threat.count +
               weights.getDistanceEnemyWeight() * threat.advance;
    };
    // The robot's score doubles wounds and advance. With energy 1, wounds 2, numbers 3, advance 4
    // and a skill weight of 1, the general score is 10 and the robot's 16.
    return {.general = energy + wounds + numbers + advance,
            .robot = (energy + 2 * wounds + numbers + 2 * advance) * weights.getSkillRobotWeight(),
            .ground = scoreOf(ground, weights.getSkillGroundWeight()),
            .air = scoreOf(air, weights.getSkillAirWeight())};
}

float BattleSituation::highest() const { return std::max({general, robot, ground, air}); }

// On equal worth the nearer spot wins, since a later one must be strictly better: worths of 0, 0,
// 2, 2 and then nothing give 800.
float findBestTarget(const WalkList<GameObject>& enemies, bool groundOnly) {
    float bestSpot = kFirstSpot;
    int bestWorth = 0;
    for (int step = 0; step < kSpots; ++step) {
        const float spot = kFirstSpot + kSpotSpacing * static_cast<float>(step);
        int worth = 0;
        for (const GameObjectPtr& enemy : enemies)
            if (!groundOnly || enemy->containTag(Tag::Ground))
                worth += worthAt(spot, *enemy);
        // With nobody in reach this ends on the farthest spot, where the enemies will come from.
        if (worth > bestWorth || bestWorth == 0) {
            bestSpot = spot;
            bestWorth = worth;
        }
    }
    return bestSpot;
}

} // namespace ferrowick
