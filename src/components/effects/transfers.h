#pragma once

#include "components/effects/creation.h"
#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <string>

// A skill lists these after its BuffCreateObjectComp. While being added, each writes its values into the objects that
// were just created; all but TransferFollowerComp are then removed again.

namespace ferrowick {

/// Base of the transfers: it walks the carrier's current creation. A created object that lacks the component to be
/// written is left as it is.
template <class Self, ComponentType kTypeNumber>
class TransferComponent : public Component<Self, kTypeNumber> {
protected:
    TransferComponent() { this->setIsDeleteAfterAdd(true); }

private:
    virtual void transferTo(GameObject& created) const = 0;

    bool onAttach(const GameObjectPtr& carrier) final {
        if (const BuffCreateObjectComp* creation = currentCreationOf(*carrier))
            for (const GameObjectPtr& created : creation->createdObjects)
                transferTo(*created);
        return true;
    }
};

/// Sets the share of a target's maximum hit points that the created objects deal.
class TransferDamageBaseHpComp final
    : public TransferComponent<TransferDamageBaseHpComp, ComponentType::TransferDamageBaseHp> {
public:
    PROPERTY(float, DamagePercent);
    DATA_FIELDS(DamagePercent);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets the created objects' damage.
class TransferDamageComp final : public TransferComponent<TransferDamageComp, ComponentType::TransferDamage> {
public:
    /// Damage is a percentage of the carrier's own.
    PROPERTY(bool, IsSelfTransfer);
    PROPERTY(float, Damage);
    DATA_FIELDS(IsSelfTransfer, Damage);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets any number field of any component of the created objects, both given by name.
class TransferDataComp final : public TransferComponent<TransferDataComp, ComponentType::TransferData> {
public:
    PROPERTY(std::string, CompName);
    PROPERTY(std::string, DataHandle);
    PROPERTY(float, Value);
    DATA_FIELDS(CompName, DataHandle, Value);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets how soon the created objects are destroyed.
class TransferDestroyComp final : public TransferComponent<TransferDestroyComp, ComponentType::TransferDestroy> {
public:
    PROPERTY(float, DelayTime);
    DATA_FIELDS(DelayTime);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets how long the created area effects and their particles last.
class TransferEffectComp final : public TransferComponent<TransferEffectComp, ComponentType::TransferEffect> {
public:
    PROPERTY(float, Duration);
    DATA_FIELDS(Duration);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets the created objects' element and hands them the carrier's element modifiers.
class TransferElementComp final : public TransferComponent<TransferElementComp, ComponentType::TransferElement> {
public:
    /// They take the carrier's element instead of ElementType.
    PROPERTY(bool, IsSelfTransfer);
    PROPERTY(ElementType, ElementType, ElementType::None);
    DATA_FIELDS(IsSelfTransfer, AS_INT(ElementType));

private:
    void transferTo(GameObject& created) const override;
};

/// Makes the created objects follow the carrier.
class TransferFollowerComp final : public TransferComponent<TransferFollowerComp, ComponentType::TransferFollower> {
public:
    TransferFollowerComp() { setIsDeleteAfterAdd(false); }

    PROPERTY(Vec3, Offset);
    DATA_FIELDS(Offset);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets how long the created objects freeze what they hit.
class TransferFreezeComp final : public TransferComponent<TransferFreezeComp, ComponentType::TransferFreeze> {
public:
    PROPERTY(float, Duration);
    DATA_FIELDS(Duration);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets the created objects' hit points.
class TransferHealComp final : public TransferComponent<TransferHealComp, ComponentType::TransferHeal> {
public:
    /// Heal is a percentage of the carrier's maximum; wins over IsFromRobotTransfer.
    PROPERTY(bool, IsSelfTransfer);
    /// Heal is a percentage of the robot's maximum.
    PROPERTY(bool, IsFromRobotTransfer);
    PROPERTY(float, Heal);
    DATA_FIELDS(IsSelfTransfer, IsFromRobotTransfer, Heal);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets how long the created units live.
class TransferLifeTimeComp final : public TransferComponent<TransferLifeTimeComp, ComponentType::TransferLifeTime> {
public:
    PROPERTY(float, LifeTime);
    DATA_FIELDS(LifeTime);

private:
    void transferTo(GameObject& created) const override;
};

/// Sets the created objects' physics.
class TransferPhysicComp final : public TransferComponent<TransferPhysicComp, ComponentType::TransferPhysic> {
public:
    PROPERTY(Vec3, Velocity);
    PROPERTY(Vec3, Acceleration);
    PROPERTY(Vec3, Gravity);
    PROPERTY(float, GravityScale);
    DATA_FIELDS(Velocity, Acceleration, Gravity, GravityScale);

private:
    void transferTo(GameObject& created) const override;
};

} // namespace ferrowick
