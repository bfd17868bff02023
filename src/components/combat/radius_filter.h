#pragma once

#include "core/ecs/fwd.h"
#include "core/ecs/game_object.h"
#include "core/scene/transform_comp.h"

#include <vector>

namespace ferrowick {

/// Who is near enough to be reached. The rules differ on purpose in whether height counts, whether the rim is inside
/// and what becomes of an object without a position, so each names its own form:
///
///     RadiusFilter{.radius = r, .space = RadiusFilter::Space::Ground, .includesRim = false}.apply(*holder, enemies);
struct RadiusFilter {
    enum class Space { Ground, WithHeight };

    float radius = 0;
    Space space = Space::WithHeight;
    bool includesRim = true;
    /// The answer when either object has no transform.
    bool reachesUnplaced = false;

    bool reaches(const GameObject& centre, const GameObject& candidate) const {
        return reachesFrom(centre.get<TransformComp>(), candidate);
    }
    /// The same test from a centre whose transform has been looked up once for many candidates, null if it has none.
    /// Inline, since searches ask it of every member of a crowd, and a filter that is known where it is asked then
    /// costs no tests of its own form.
    bool reachesFrom(const TransformComp* centre, const GameObject& candidate) const {
        const auto* to = candidate.get<TransformComp>();
        if (!centre || !to)
            return reachesUnplaced;
        const float distance = space == Space::Ground ? glm::distance(centre->get2dPosition(), to->get2dPosition())
                                                      : glm::distance(centre->getPosition(), to->getPosition());
        return includesRim ? distance <= radius : distance < radius;
    }
    /// Drops the candidates that are out of reach and keeps the order of the rest.
    void apply(const GameObject& centre, std::vector<GameObjectPtr>& candidates) const;
};

} // namespace ferrowick
