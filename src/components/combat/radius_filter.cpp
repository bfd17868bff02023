#include "components/combat/radius_filter.h"

#include "core/ecs/game_object.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {

bool RadiusFilter::reaches(const GameObject& centre, const GameObject& candidate) const {
    return reachesFrom(centre.get<TransformComp>(), candidate);
}

bool RadiusFilter::reachesFrom(const TransformComp* centre, const GameObject& candidate) const {
    const auto* to = candidate.get<TransformComp>();
    if (!centre || !to)
        return reachesUnplaced;

    const float distance = space == Space::Ground ? glm::distance(centre->get2dPosition(), to->get2dPosition())
                                                  : glm::distance(centre->getPosition(), to->getPosition());
    return includesRim ? distance <= radius : distance < radius;
}

void RadiusFilter::apply(const GameObject& centre, std::vector<GameObjectPtr>& candidates) const {
    std::erase_if(candidates, [&](const GameObjectPtr& candidate) { return !reaches(centre, *candidate); });
}

} // namespace ferrowick
