#pragma once

#include "components/combat/ranged_attack.h"

#include <memory>
#include <string>

namespace ferrowick {

/// Everything about a ranged attack that can be changed for a while.
struct RangeAttackProfile {
    float baseAttackSpeed = 0;
    RangeAttackComp::AttackType attackType = RangeAttackComp::AttackType::Projectile;
    Trajectory trajectoryType = Trajectory::Arc;
    int projectileNumber = 0;
    std::string projectilePrefab;
    Vec3 projectilePosition{};
    float range = 0;
    TagMasks targetTags;
    TagMasks excludeTags;
    /// Only the name changes: the attack keeps the weights that it chose when it was attached.
    std::string seekingWeightName;
};

/// The role of a component that changes its unit's ranged attack for as long as it is attached. A unit without one
/// is left as it is.
class IProfileOverride {
public:
    virtual ~IProfileOverride() = default;

    virtual void reshape(RangeAttackProfile& profile) const = 0;

protected:
    void enlist(const GameObjectPtr& owner, GameComponent& self);
    void withdraw(const GameObjectPtr& owner, GameComponent& self);

private:
    std::weak_ptr<RangeAttackComp> attack_;
};

} // namespace ferrowick
