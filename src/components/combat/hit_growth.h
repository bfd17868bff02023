#pragma once

#include "components/combat/amount.h"
#include "core/ecs/component.h"

#include <memory>

// Components that turn hits into timed bonuses. Each is the template of a modifier: its durations are handed to every
// modifier it grants, and nothing counts them down here.

namespace ferrowick {

class ExtraAttackSpeedComp;

/// The values that each granted stat modifier starts with.
class GrantTemplate {
public:
    using BuffType = AmountType;

    PROPERTY(AmountType, BuffType, AmountType::Flat);
    PROPERTY(float, Duration);
    PROPERTY(float, CurrentDuration);
};

/// Gives its unit more armour each time it is hit.
class IncreaseArmorComp final : public Component<IncreaseArmorComp, ComponentType::IncreaseArmor>,
                                public GrantTemplate {
public:
    enum class IncreaseType { WhenHit };

    IncreaseArmorComp() { setIsAllowMutiple(false); }

    PROPERTY(IncreaseType, IncreaseType, IncreaseType::WhenHit);
    PROPERTY(float, Armor);
    DATA_FIELDS(IncreaseType, AS_ENUM(BuffType, "IncreaseArmorComp::BuffType"), Armor, Duration, CurrentDuration);
};

/// Gives its unit more damage each time it is hit.
class IncreaseDamageComp final : public Component<IncreaseDamageComp, ComponentType::IncreaseDamage>,
                                 public GrantTemplate {
public:
    enum class IncreaseType { WhenHit };

    PROPERTY(IncreaseType, IncreaseType, IncreaseType::WhenHit);
    PROPERTY(float, Damage);
    DATA_FIELDS(IncreaseType, AS_ENUM(BuffType, "IncreaseDamageComp::BuffType"), Damage, Duration, CurrentDuration);
};

/// Gives its unit bonus damage against tagged targets each time it lands a hit.
class IncreaseBonusDamageComp final : public Component<IncreaseBonusDamageComp, ComponentType::IncreaseBonusDamage> {
public:
    PROPERTY(TagMasks, AffectTags);
    PROPERTY(TagMasks, ExcludeAffectTags);
    PROPERTY(AmountType, BonusType, AmountType::Flat);
    PROPERTY(float, Damage);
    PROPERTY(float, Chance);
    PROPERTY(float, Duration);
    DATA_FIELDS(AffectTags, ExcludeAffectTags, AS_ENUM(BonusType, "BonusDamageAttackingComp::BonusType"), Damage,
                Chance, Duration);
};

/// Speeds its unit up while it keeps hitting one target, or hands it a burst of speed on a timer that its next hit
/// uses up.
class IncreaseAttackSpeedComp final : public Component<IncreaseAttackSpeedComp, ComponentType::IncreaseAttackSpeed>,
                                      public GrantTemplate {
public:
    enum class IncreaseType { SameTarget, OnTimer };

    IncreaseAttackSpeedComp() { setIsAllowMutiple(false); }

    PROPERTY(IncreaseType, IncreaseType, IncreaseType::SameTarget);
    PROPERTY(float, IncreaseStep);
    /// The bonus reached on the present target, or the fixed bonus of each burst.
    PROPERTY(float, AttackSpeed);
    PROPERTY(float, MaxAttackSpeed);
    PROPERTY(float, Cooldown);
    PROPERTY(float, CurrentCooldown);
    DATA_FIELDS(IncreaseType, AS_ENUM(BuffType, "IncreaseAttackSpeedComp::BuffType"), IncreaseStep, AttackSpeed,
                MaxAttackSpeed, Duration, CurrentDuration, Cooldown, CurrentCooldown);

    PROPERTY(GameObjectPtr, Target);
    /// The modifier granted last.
    PROPERTY(std::shared_ptr<ExtraAttackSpeedComp>, ExtraAttackSpeed);
};

} // namespace ferrowick
