#pragma once

#include "core/ecs/game_object.h"
#include "core/ecs/tags.h"

namespace ferrowick {

/// The test behind every pair of tag lists: an empty `include` lets everything in, an empty `exclude` keeps nothing
/// out.
inline bool passesTagFilter(const GameObject& object, const TagMasks& include, const TagMasks& exclude) {
    return include.admits(object.getObjectTag()) && !exclude.matches(object.getObjectTag());
}

} // namespace ferrowick
