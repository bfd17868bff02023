#include "ai/target_weight.h"

#include "ai/body.h"
#include "components/combat/attack.h"
#include "components/combat/health.h"
#include "components/combat/ranged_attack.h"
#include "components/effects/markers.h"
#include "game/play_areas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ferrowick {
namespace {

/// Shots are wasted on what travels underground.
constexpr float kBurrowedWeight = -600;

/// The share of its health that the target has left. Bosses and structures never look weak.
float getHpWeight(const GameObject& target) {
    const auto* health = target.get<HealComp>();
    if (!health || health->getMaxHP() == 0 || target.containTag(Tag::Unmarked) || target.containTag(Tag::Boss))
        return 1;
    return health->getCurrentHP() / health->getMaxHP();
}

float getFlyingWeight(const GameObject& target) { return target.containTag(Tag::Flying) ? 1 : 0; }

float getBossWeight(const GameObject& target) {
    return target.containTag(Tag::Robot) || target.containTag(Tag::Boss) ? 1 : 0;
}

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// The most that a term which is 0 or 1 adds.
float mostOfFlag(float weight) { return std::max(weight, 0.0f); }

/// The most that a term which is never positive adds: nothing, unless a negative weight turns it into a reward.
float mostOfPenalty(float weight) { return weight >= 0 ? 0 : kUnbounded; }

} // namespace

TargetScorer::TargetScorer(const AIComp& ai, const SeekingWeightComp& weights)
    : weights_(weights),
      seeker_(ai.sibling<TransformComp>()),
      idleDepth_(ai.getIdlePosition().y),
      mapLeft_(PlayAreas::getMapArea().minX()),
      isMelee_(ai.sibling<MeleeAttackComp>() != nullptr),
      isRanged_(ai.sibling<RangeAttackComp>() != nullptr),
      most_(mostOf(weights)) {}

float TargetScorer::getWeight(const GameObject& target) const {
    const float burrowed = isRanged_ && target.has<BurrowComp>() ? kBurrowedWeight : 0;
    const float tagged = weights_.getListTag().matches(target.getObjectTag()) ? weights_.getTagWeight() : 0;
    return getPlaceWeight(target) + getFlyingWeight(target) * weights_.getFlyingWeight() +
           getHpWeight(target) * weights_.getHpWeight() + getBossWeight(target) * weights_.getBossWeight() +
           getNumAttackerWeight(target) * weights_.getNumAttackerWeight() + (burrowed + tagged);
}

TargetScorer::Most TargetScorer::mostOf(const SeekingWeightComp& weights) {
    return {.distance = mostOfPenalty(weights.getDistanceWeight()),
            .depth = mostOfPenalty(weights.getYWeight()),
            .flying = mostOfFlag(weights.getFlyingWeight()),
            // The share of health left has no bound of its own.
            .health = weights.getHpWeight() == 0 ? 0 : kUnbounded,
            .boss = mostOfFlag(weights.getBossWeight()),
            .attackers = mostOfPenalty(weights.getNumAttackerWeight()),
            // A burrow only takes away.
            .markers = 0 + mostOfFlag(weights.getTagWeight())};
}

/// Prefers what is near the robot, at the preferred distance and in the seeker's own lane.
float TargetScorer::getPlaceWeight(const GameObject& target) const {
    const auto body = Body::of(target);
    if (!body)
        return 0;
    return getRobotDistanceWeight(body->position) * weights_.getRobotDistanceWeight() +
           getDistanceWeight(*body) * weights_.getDistanceWeight() +
           getYWeight(*body, target.get<TargetableComp>() != nullptr) * weights_.getYWeight();
}

float TargetScorer::getDistanceWeight(const Body& body) const {
    return seeker_ ? -std::abs(glm::distance(seeker_->getPosition(), body.position) - weights_.getPreferDistance()) : 0;
}

/// What can be attacked is measured to its edge, anything else to its middle.
float TargetScorer::getYWeight(const Body& body, bool isTargetable) const {
    return -(isTargetable ? std::max(body.depthGap(idleDepth_), 0.0f) : std::abs(idleDepth_ - body.position.y));
}

float TargetScorer::getNumAttackerWeight(const GameObject& target) const {
    const auto* targetable = target.get<TargetableComp>();
    if (!targetable)
        return 0;
    return -static_cast<float>(isMelee_ ? targetable->getNumMeleeAttacker() : targetable->getNumRangedAttacker());
}

} // namespace ferrowick
