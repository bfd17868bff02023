#pragma once

#include "components/combat/skill.h"
#include "components/combat/targeting.h"
#include "core/ecs/fwd.h"
#include "core/ecs/tags.h"

#include <functional>
#include <vector>

namespace ferrowick {

struct RadiusFilter;

/// Finds the objects of a seeker's own side or of the other. The AI system provides it, and `PlayAreas` holds it.
///
/// A side is everything that has a team, projectiles too, in the order of arrival; results keep that order unless
/// they are ranked. A seeker of neither side finds nothing. An empty `include` lets every object in.
class ITargetSeeking {
public:
    using Objects = std::vector<GameObjectPtr>;
    using Visitor = std::function<void(const GameObjectPtr&)>;

    virtual ~ITargetSeeking() = default;

    /// At most `count` objects in the map area and within the seeker's active range: those that score highest, the
    /// earlier among equals. Without weights every term is 0. The seeker needs an `AIComp`.
    virtual Objects seekEnemies(const GameObjectPtr& seeker, const SeekingWeightComp* weights, const TagMasks& include,
                                const TagMasks& exclude, bool needsTargetable, int count) const = 0;
    /// The seeker itself may be among them.
    virtual Objects seekAllies(const GameObjectPtr& seeker, const SeekingWeightComp* weights, const TagMasks& include,
                               const TagMasks& exclude, bool needsTargetable, int count) const = 0;

    /// Everything of the side that stands in the map area.
    virtual Objects getAllEnemies(const GameObjectPtr& seeker, bool needsTargetable) const = 0;
    virtual Objects getAllAllies(const GameObjectPtr& seeker, bool needsTargetable) const = 0;

    /// Everything of the side that passes the tag tests, wherever it stands.
    virtual Objects getEnemiesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                                    bool needsTargetable) const = 0;
    virtual Objects getAlliesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                                   bool needsTargetable) const = 0;
    /// Visits what one of these two would find, in the same order, without collecting it: for a search that keeps
    /// few of a crowd. With `reach`, only those that it reaches from the seeker are visited; their places are tested
    /// first, since in a crowd they rule out most. The visitor must leave the sides as they are.
    virtual void visitByTag(const GameObjectPtr& seeker, SkillComp::UnitAffectType side, const TagMasks& include,
                            const TagMasks& exclude, bool needsTargetable, const RadiusFilter* reach,
                            const Visitor& visit) const = 0;

    /// Whether one object is of the given side and passes the tag tests. Any other value of `side` admits all teams.
    virtual bool checkTarget(const GameObjectPtr& seeker, const GameObjectPtr& target, SkillComp::UnitAffectType side,
                             const TagMasks& include, const TagMasks& exclude, bool needsTargetable) const = 0;
};

/// Which members of a side a search considers.
enum class Among { All, Targetable };

/// The searches by tag of the battle's service. Without one they find nothing.
ITargetSeeking::Objects enemiesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                                     Among among);
ITargetSeeking::Objects alliesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                                    Among among);
void visitByTag(const GameObjectPtr& seeker, SkillComp::UnitAffectType side, const TagMasks& include,
                const TagMasks& exclude, Among among, const RadiusFilter* reach, const ITargetSeeking::Visitor& visit);

} // namespace ferrowick
