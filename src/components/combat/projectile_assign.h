#pragma once

#include "core/ecs/component.h"

#include <memory>

namespace ferrowick {

class AttackComp;

/// The role of a component that a shooter hands on to every projectile it fires, so that the projectile hits with the
/// shooter's damage, team and on-hit effects. It only works when attached after the unit's AttackComp.
class IProjectileAssign {
public:
    virtual ~IProjectileAssign() = default;

    bool subcribeProjectileAssign(const GameObjectPtr& owner, GameComponent& component);
    bool unSubcribeProjectileAssign(const GameObjectPtr& owner, const GameComponent& component);

protected:
    void enlist(const GameObjectPtr& owner, GameComponent& self) { subcribeProjectileAssign(owner, self); }
    void withdraw(const GameObjectPtr& owner, GameComponent& self) { unSubcribeProjectileAssign(owner, self); }

private:
    std::weak_ptr<AttackComp> shooter_;
};

} // namespace ferrowick
