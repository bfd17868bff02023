#pragma once

#include "components/combat/attack.h"
#include "components/combat/trajectory.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace ferrowick {

class IProfileOverride;
struct RangeAttackProfile;

/// The attack of everything that shoots. It fires projectiles, which carry copies of the shooter's on-hit components
/// and hit whatever they touch, or draws a beam to the target and hits it at once.
class RangeAttackComp final : public RoleComponent<RangeAttackComp, ComponentType::RangeAttack, IAttack> {
public:
    enum class AttackType { Projectile, Link };
    using Trajectory_Type = Trajectory;

    PROPERTY(AttackType, AttackType, AttackType::Projectile);
    PROPERTY(Trajectory, TrajectoryType, Trajectory::Arc);
    PROPERTY(int, ProjectileNumber);
    PROPERTY(std::string, ProjectilePrefab);
    /// The muzzle, from the shooter's position; mirrored while the shooter is flipped.
    PROPERTY(Vec3, ProjectilePosition);
    DATA_FIELDS(TargetType, BaseAttackSpeed, Range, TargetTags, ExcludeTags, SeekingWeightName,
                AS_ENUM(AttackType, "ModifyRangeAttackComp::AttackType"),
                AS_ENUM(TrajectoryType, "ModifyRangeAttackComp::Trajectory_Type"), ProjectileNumber, ProjectilePrefab,
                ProjectilePosition);

    void attack() override;
    void onAttack() override;

    /// Gives each projectile its motion from `start` toward `aim`; returns the shot's rotation on screen in degrees.
    static float handleProjectileTrajectory(Trajectory type, const std::vector<GameObjectPtr>& projectiles, Vec3 start,
                                            Vec3 aim);
    /// The launch velocity of a shot's arc; always finite.
    static Vec3 calculateCurveTrajectory(Vec3 start, Vec3 target, float gravity);

    /// The settings are always the unit's own with the present overrides laid over them in order of arrival, so
    /// overrides may overlap and leave in any order.
    void addOverride(const IProfileOverride* change);
    void removeOverride(const IProfileOverride* change);

private:
    void applyOverrides();
    void fireLinks(const GameObjectPtr& shooter, Vec3 position, Vec3 muzzle, Vec3 aim) const;
    void fireProjectiles(const GameObjectPtr& shooter, Vec3 position, Vec3 muzzle, Vec3 aim) const;

    std::vector<const IProfileOverride*> overrides_;
    /// The settings from before the first of the overrides.
    std::shared_ptr<const RangeAttackProfile> ownProfile_;
};

} // namespace ferrowick
