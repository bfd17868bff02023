/*
 * Thins a candidate list in place, putting each candidate to the test in reaches.
 */
#include "components/combat/radius_filter.h"

namespace ferrowick {

void RadiusFilter::apply(const GameObject& centre, std::vector<GameObjectPtr>& candidates) const {
    std::erase_if(candidates, [&](const GameObjectPtr& candidate) { return !reaches(centre, *candidate); });
}

} // namespace ferrowick
