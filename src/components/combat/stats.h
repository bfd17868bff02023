#pragma once

#include "components/combat/projectile_assign.h"
#include "components/combat/role_component.h"
#include "core/ecs/component.h"

#include <algorithm>
#include <memory>
#include <vector>

// Armour, damage, attack speed and walking speed are each a holder's base value plus the contributions of the
// modifiers registered with it. A modifier finds its holder once, when it is attached, so a prefab lists holders first.
// Totals are asked afresh on every call, add up in registration order and are never clamped.

namespace ferrowick {

class ArmorComp;
class AttackComp;
class DamageComp;
class MovementComp;

/// The modifiers registered with one holder. It owns none of them: each leaves the list before it is destroyed.
template <class Modifier, float (Modifier::*Contribution)() const>
class ModifierList {
public:
    void add(const Modifier* modifier) { modifiers_.push_back(modifier); }

    /// Drops one registration, the earliest.
    void remove(const Modifier* modifier) {
        if (const auto found = std::ranges::find(modifiers_, modifier); found != modifiers_.end())
            modifiers_.erase(found);
    }

    void clear() { modifiers_.clear(); }

    float addedTo(float base) const {
        for (const Modifier* modifier : modifiers_)
            base += (modifier->*Contribution)();
        return base;
    }

private:
    std::vector<const Modifier*> modifiers_;
};

/// The role of a component that adds to its unit's armour.
class IArmor {
public:
    virtual ~IArmor() = default;
    virtual float getCalculateArmor() const = 0;

    bool subcribeArmor(const GameObjectPtr& owner);
    bool unSubcribeArmor(const GameObjectPtr& owner);

protected:
    void enlist(const GameObjectPtr& owner, GameComponent&) { subcribeArmor(owner); }
    void withdraw(const GameObjectPtr& owner, GameComponent&) { unSubcribeArmor(owner); }

private:
    std::weak_ptr<ArmorComp> holder_;
};

/// The role of a component that adds to its unit's damage.
class IDamage {
public:
    virtual ~IDamage() = default;
    virtual float getCalculateDamage() const = 0;

    bool subcribeDamage(const GameObjectPtr& owner);
    bool unSubcribeDamage(const GameObjectPtr& owner);

protected:
    void enlist(const GameObjectPtr& owner, GameComponent&) { subcribeDamage(owner); }
    void withdraw(const GameObjectPtr& owner, GameComponent&) { unSubcribeDamage(owner); }

private:
    std::weak_ptr<DamageComp> holder_;
};

/// The role of a component that adds to its unit's attack speed.
class IAttackSpeed {
public:
    virtual ~IAttackSpeed() = default;
    virtual float getCalculateAttackSpeed() const = 0;

    bool subcribeAttackSpeed(const GameObjectPtr& owner);
    bool unSubcribeAttackSpeed(const GameObjectPtr& owner);

protected:
    void enlist(const GameObjectPtr& owner, GameComponent&) { subcribeAttackSpeed(owner); }
    void withdraw(const GameObjectPtr& owner, GameComponent&) { unSubcribeAttackSpeed(owner); }

private:
    std::weak_ptr<AttackComp> holder_;
};

/// The role of a component that adds to its unit's walking speed.
class IMovement {
public:
    virtual ~IMovement() = default;
    virtual float getCalculateMovementSpeed() const = 0;

    bool subcribeMovement(const GameObjectPtr& owner);
    bool unSubcribeMovement(const GameObjectPtr& owner);

protected:
    void enlist(const GameObjectPtr& owner, GameComponent&) { subcribeMovement(owner); }
    void withdraw(const GameObjectPtr& owner, GameComponent&) { unSubcribeMovement(owner); }

private:
    std::weak_ptr<MovementComp> holder_;
};

/// A unit's armour, which takes a share off every hit it receives.
class ArmorComp final : public Component<ArmorComp, ComponentType::Armor> {
public:
    PROPERTY(float, Armor);
    DATA_FIELDS(Armor);

    void addIArmor(const IArmor* modifier) { modifiers_.add(modifier); }
    void removeIArmor(const IArmor* modifier) { modifiers_.remove(modifier); }
    float getCalculatedArmor() const { return modifiers_.addedTo(getArmor()); }

private:
    ModifierList<IArmor, &IArmor::getCalculateArmor> modifiers_;
};

/// What an object's hits deal before any bonus. A projectile carries its shooter's base value as it was when fired.
class DamageComp final : public RoleComponent<DamageComp, ComponentType::Damage, IProjectileAssign> {
public:
    PROPERTY(float, Damage);
    DATA_FIELDS(Damage);

    void addIDamage(const IDamage* modifier) { modifiers_.add(modifier); }
    void removeIDamage(const IDamage* modifier) { modifiers_.remove(modifier); }
    float getCalculatedDamage() const { return modifiers_.addedTo(getDamage()); }

private:
    ModifierList<IDamage, &IDamage::getCalculateDamage> modifiers_;
};

} // namespace ferrowick
