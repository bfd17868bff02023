#pragma once

#include "core/ecs/component.h"

namespace ferrowick {

/// Base of a component that other components keep on their lists: a stat modifier, a crowd control, an attack, an
/// on-hit effect. It enlists in each of its roles when it is attached and withdraws when it is detached, both in the
/// order the roles are given, so no list outlives an entry.
template <class Self, ComponentType kTypeNumber, class... Roles>
class RoleComponent : public Component<Self, kTypeNumber>, public Roles... {
protected:
    bool onAttach(const GameObjectPtr& owner) override {
        (Roles::enlist(owner, *this), ...);
        return true;
    }

    bool onDetach(const GameObjectPtr& owner) override {
        (Roles::withdraw(owner, *this), ...);
        return true;
    }
};

} // namespace ferrowick
