#pragma once

#include "core/ecs/fwd.h"
#include "core/property.h"

namespace ferrowick {

/// The second base of the component of type `ComponentType::Owner`, through which the core, which knows no game
/// component, finds who created an object.
class OwnerLink {
public:
    PROPERTY(GameObjectPtr, Owner);
};

} // namespace ferrowick
