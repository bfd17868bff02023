#pragma once

#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <string>

// A skill lists these after its BuffCreateObjectComp. While being added, each writes its values into the objects that
// were just created; all but TransferFollowerComp are then removed again.

namespace ferrowick {

/// Sets the share of a target's maximum hit points that the created objects deal.
class TransferDamageBaseHpComp final : public Component<TransferDamageBaseHpComp, ComponentType::TransferDamageBaseHp> {
public:
    TransferDamageBaseHpComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(float, DamagePercent);
    DATA_FIELDS(DamagePercent);
};

/// Sets the created objects' damage.
class TransferDamageComp final : public Component<TransferDamageComp, ComponentType::TransferDamage> {
public:
    TransferDamageComp() { setIsDeleteAfterAdd(true); }

    /// Damage is a percentage of the carrier's own.
    PROPERTY(bool, IsSelfTransfer);
    PROPERTY(float, Damage);
    DATA_FIELDS(IsSelfTransfer, Damage);
};

/// Sets any number field of any component of the created objects, both given by name.
class TransferDataComp final : public Component<TransferDataComp, ComponentType::TransferData> {
public:
    TransferDataComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(std::string, CompName);
    PROPERTY(std::string, DataHandle);
    PROPERTY(float, Value);
    DATA_FIELDS(CompName, DataHandle, Value);
};

/// Sets how soon the created objects are destroyed.
class TransferDestroyComp final : public Component<TransferDestroyComp, ComponentType::TransferDestroy> {
public:
    TransferDestroyComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(float, DelayTime);
    DATA_FIELDS(DelayTime);
};

/// Sets how long the created area effects and their particles last.
class TransferEffectComp final : public Component<TransferEffectComp, ComponentType::TransferEffect> {
public:
    TransferEffectComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(float, Duration);
    DATA_FIELDS(Duration);
};

/// Sets the created objects' element and hands them the carrier's element modifiers.
class TransferElementComp final : public Component<TransferElementComp, ComponentType::TransferElement> {
public:
    TransferElementComp() { setIsDeleteAfterAdd(true); }

    /// They take the carrier's element instead of ElementType.
    PROPERTY(bool, IsSelfTransfer);
    PROPERTY(ElementType, ElementType, ElementType::None);
    DATA_FIELDS(IsSelfTransfer, AS_INT(ElementType));
};

/// Makes the created objects follow the carrier.
class TransferFollowerComp final : public Component<TransferFollowerComp, ComponentType::TransferFollower> {
public:
    PROPERTY(Vec3, Offset);
    DATA_FIELDS(Offset);
};

/// Sets how long the created objects freeze what they hit.
class TransferFreezeComp final : public Component<TransferFreezeComp, ComponentType::TransferFreeze> {
public:
    TransferFreezeComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(float, Duration);
    DATA_FIELDS(Duration);
};

/// Sets the created objects' hit points.
class TransferHealComp final : public Component<TransferHealComp, ComponentType::TransferHeal> {
public:
    TransferHealComp() { setIsDeleteAfterAdd(true); }

    /// Heal is a percentage of the carrier's maximum; wins over IsFromRobotTransfer.
    PROPERTY(bool, IsSelfTransfer);
    /// Heal is a percentage of the robot's maximum.
    PROPERTY(bool, IsFromRobotTransfer);
    PROPERTY(float, Heal);
    DATA_FIELDS(IsSelfTransfer, IsFromRobotTransfer, Heal);
};

/// Sets how long the created units live.
class TransferLifeTimeComp final : public Component<TransferLifeTimeComp, ComponentType::TransferLifeTime> {
public:
    TransferLifeTimeComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(float, LifeTime);
    DATA_FIELDS(LifeTime);
};

/// Sets the created objects' physics.
class TransferPhysicComp final : public Component<TransferPhysicComp, ComponentType::TransferPhysic> {
public:
    TransferPhysicComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(Vec3, Velocity);
    PROPERTY(Vec3, Acceleration);
    PROPERTY(Vec3, Gravity);
    PROPERTY(float, GravityScale);
    DATA_FIELDS(Velocity, Acceleration, Gravity, GravityScale);
};

} // namespace ferrowick
