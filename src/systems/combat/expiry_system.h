#pragma once

#include "core/ecs/game_system.h"

namespace ferrowick {

/// Base of a system whose components end by themselves. Each frame it asks each one's `runOut(dt)`, which timed
/// components, buffs and crowd controls all have, and takes those that are over off their objects.
template <class T>
class ExpirySystem : public ComponentSystem<T> {
public:
    void update(float dt) override {
        for (T* const component : this->components().borrowed())
            if (component->runOut(dt))
                component->removeFromObject();
    }
};

} // namespace ferrowick
