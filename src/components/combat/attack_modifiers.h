#pragma once

#include "components/combat/attack_profile.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <string>

namespace ferrowick {

/// Replaces the settings of its unit's ranged attack until its time is up.
class ModifyRangeAttackComp final
    : public RoleComponent<ModifyRangeAttackComp, ComponentType::ModifyRangeAttack, IProfileOverride> {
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

    void reshape(RangeAttackProfile& profile) const override;
    /// Counts one frame off; true when the time is up.
    bool runOut(float dt);
};

/// Makes another of its unit's attacks the current one at the moment it is attached. Leaving does not switch back.
class SwitchAttackComp final : public Component<SwitchAttackComp, ComponentType::SwitchAttack> {
public:
    PROPERTY(int, Index);
    /// The animator trigger raised with the switch.
    PROPERTY(std::string, AnimName);
    DATA_FIELDS(Index, AnimName);

private:
    bool onAttach(const GameObjectPtr& owner) override;
};

} // namespace ferrowick
