#pragma once

#include "components/combat/ranged_attack.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <string>

namespace ferrowick {

/// Everything about a ranged attack that can be swapped for a while.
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
    std::string seekingWeightName;
};

/// Replaces the settings of its unit's ranged attack until its time is up.
class ModifyRangeAttackComp final : public Component<ModifyRangeAttackComp, ComponentType::ModifyRangeAttack> {
public:
    enum class ModifyType { ReplaceForTime };
    using AttackType = RangeAttackComp::AttackType;
    using Trajectory_Type = Trajectory;

    PROPERTY(ModifyType, ModifyType, ModifyType::ReplaceForTime);
    PROPERTY(float, ModifyCurrentDuration);
    PROPERTY(float, BaseAttackSpeed);
    PROPERTY(float, CurrentAttackSpeed);
    PROPERTY(AttackType, AttackType, AttackType::Projectile);
    PROPERTY(Trajectory, TrajectoryType, Trajectory::Arc);
    PROPERTY(int, ProjectileNumber);
    PROPERTY(std::string, ProjectilePrefab);
    PROPERTY(Vec3, ProjectilePosition);
    PROPERTY(float, Range);
    PROPERTY(TagMasks, TargetTags);
    PROPERTY(TagMasks, ExcludeTags);
    PROPERTY(std::string, SeekingWeightName);
    DATA_FIELDS(ModifyType, ModifyCurrentDuration, BaseAttackSpeed, CurrentAttackSpeed,
                AS_ENUM(AttackType, "ModifyRangeAttackComp::AttackType"),
                AS_ENUM(TrajectoryType, "ModifyRangeAttackComp::Trajectory_Type"), ProjectileNumber, ProjectilePrefab,
                ProjectilePosition, Range, TargetTags, ExcludeTags, SeekingWeightName);

    /// What the attack was like before the swap.
    PROPERTY(RangeAttackProfile, OldProfile);
};

/// Makes another of its unit's attacks the current one at the moment it is attached. Leaving does not switch back.
class SwitchAttackComp final : public Component<SwitchAttackComp, ComponentType::SwitchAttack> {
public:
    PROPERTY(int, Index);
    /// The animator trigger raised with the switch.
    PROPERTY(std::string, AnimName);
    DATA_FIELDS(Index, AnimName);
};

} // namespace ferrowick
