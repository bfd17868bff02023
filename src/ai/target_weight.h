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
    /// win without testing and scoring it. Infinite where the weights leave the score unbounded. A search asks this of
    /// nearly every candidate, so that only the term of the place is worked out here.
    float getCeiling(Vec3 place) const {
        // Each term at its most, added in the order of getWeight: a rounded sum never falls when a term grows.
        const Most& most = most_;
        return getRobotDistanceWeight(place) * weights_.getRobotDistanceWeight() + most.distance + most.depth +
               most.flying + most.health + most.boss + most.attackers + most.markers;
    }

private:
    /// The most that each term other than the distance to the robot adds, which is the same for every candidate.
    struct Most {
        float distance;
        float depth;
        float flying;
        float health;
        float boss;
        float attackers;
        /// The burrow's and the tags' terms, which are added to each other first.
        float markers;
    };
    static Most mostOf(const SeekingWeightComp& weights);

    float getPlaceWeight(const GameObject& target) const;
    float getRobotDistanceWeight(Vec3 place) const { return mapLeft_ - place.x; }
    float getDistanceWeight(const Body& body) const;
    float getYWeight(const Body& body, bool isTargetable) const;
    float getNumAttackerWeight(const GameObject& target) const;

    const SeekingWeightComp& weights_;
    const TransformComp* seeker_;
    float idleDepth_;
    float mapLeft_;
    bool isMelee_;
    bool isRanged_;
    Most most_;
};

} // namespace ferrowick
