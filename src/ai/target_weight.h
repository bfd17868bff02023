#pragma once

#include "components/combat/targeting.h"
#include "core/ecs/game_object.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {

struct Body;

/// Scores the candidates of one search: a sum of terms, each times one of the seeker's weights. Higher is better.
class TargetScorer {
public:
    TargetScorer(const AIComp& ai, const SeekingWeightComp& weights);

    float getWeight(const GameObject& target) const;

    /// A weight that no candidate standing at the place can exceed, so that a search may pass over one that cannot
    /// win without testing and scoring it. Infinite where the weights leave the score unbounded.
    float getCeiling(Vec3 place) const;

private:
    float getPlaceWeight(const GameObject& target) const;
    float getRobotDistanceWeight(Vec3 place) const;
    float getDistanceWeight(const Body& body) const;
    float getYWeight(const Body& body, bool isTargetable) const;
    float getNumAttackerWeight(const GameObject& target) const;

    const SeekingWeightComp& weights_;
    const TransformComp* seeker_;
    float idleDepth_;
    float mapLeft_;
    bool isMelee_;
    bool isRanged_;
};

} // namespace ferrowick
