#pragma once

#include "components/combat/amount.h"
#include "components/combat/hit_list.h"
#include "components/combat/projectile_assign.h"
#include "components/combat/role_component.h"
#include "components/combat/timers.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <string>

namespace ferrowick {

/// Blows its object up once, hitting every enemy within a radius, and then leaves it. Whether its object carries one
/// changes what the object's collision boxes hear, which they keep.
class ExplosionComp final : public TellingComponent<ExplosionComp, ComponentType::Explosion>, public Delayed {
public:
    /// What arms the explosion.
    enum class ExplosionActiveType { OnGround, AfterDelay, OnContact };

    /// Armed: the object explodes in the next update.
    PROPERTY(bool, IsActive);
    PROPERTY(ExplosionActiveType, ExplosionActiveType, ExplosionActiveType::OnGround);
    PROPERTY(float, Radius);
    /// Prefab of the blast; empty for none.
    PROPERTY(std::string, FxExplosion);
    PROPERTY(bool, IsDestroyObject);
    PROPERTY(std::string, AnimTrigger);
    DATA_FIELDS(IsActive, ExplosionActiveType, DelayTime, Radius, FxExplosion, IsDestroyObject, AnimTrigger);
};

/// A chance that a hit throws its target away from the attacker.
class KnockBackComp final : public RoleComponent<KnockBackComp, ComponentType::KnockBack, IProjectileAssign> {
public:
    PROPERTY(float, Probability);
    /// The velocity given; a positive x points away from the attacker.
    PROPERTY(Vec3, Force);
    DATA_FIELDS(Probability, Force);
};

/// A chance that a hit poisons its target. Every poisoning counts by itself.
class PoisonDamageComp final : public RoleComponent<PoisonDamageComp, ComponentType::PoisonDamage, IProjectileAssign> {
public:
    using PoisonType = HealAmountType;

    PROPERTY(float, Chance);
    PROPERTY(HealAmountType, PoisonType, HealAmountType::Flat);
    /// The loss over the whole poisoning, spread evenly over its ticks.
    PROPERTY(float, Damage);
    PROPERTY(float, ExecuteInterval);
    PROPERTY(float, Duration);
    DATA_FIELDS(Chance, AS_ENUM(PoisonType, "PoisonDamageComp::PoisonType"), Damage, ExecuteInterval, Duration);
};

/// Makes a projectile pass through its targets, hitting each once.
class PenetrationComp final : public RoleComponent<PenetrationComp, ComponentType::Penetration, IProjectileAssign> {
public:
    /// The projectile survived its hits before it was made to pierce.
    PROPERTY(bool, BaseAfterImpactType);
};

/// Marks an object as poisonous for the data files; no rule asks for it.
class PoisonComp final : public Component<PoisonComp, ComponentType::Poison> {};

} // namespace ferrowick
