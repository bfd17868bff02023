#pragma once

#include "components/combat/projectile_assign.h"
#include "components/combat/role_component.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <memory>
#include <vector>

// The attacking side of crowd control: which control a hit or a skill puts on its victims, how likely and for how long.
// Stun, freeze, fear and blindness ride on a shooter's projectiles; the other on-hit givers belong in the projectile's
// own prefab.

namespace ferrowick {

class TakeEffectMovementComp;

/// A chance that a hit stuns.
class StunComp final : public RoleComponent<StunComp, ComponentType::Stun, IProjectileAssign> {
public:
    PROPERTY(float, Probability);
    PROPERTY(float, StunDuration);
    DATA_FIELDS(Probability, StunDuration);
};

/// A chance that a hit freezes.
class FreezeComp final : public RoleComponent<FreezeComp, ComponentType::Freeze, IProjectileAssign> {
public:
    PROPERTY(float, Probability);
    PROPERTY(float, FreezeDuration);
    DATA_FIELDS(Probability, FreezeDuration);
};

/// Every hit frightens.
class FearComp final : public RoleComponent<FearComp, ComponentType::Fear, IProjectileAssign> {
public:
    PROPERTY(float, FearDuration);
    DATA_FIELDS(FearDuration);
};

/// Every hit roots, whatever Probability says.
class RootComp final : public Component<RootComp, ComponentType::Root> {
public:
    PROPERTY(float, Probability);
    PROPERTY(float, RootDuration);
    DATA_FIELDS(Probability, RootDuration);
};

/// Every hit throws its target.
class ForceComp final : public Component<ForceComp, ComponentType::Force> {
public:
    /// A positive x points away from the attacker, a negative one pulls.
    PROPERTY(Vec3, Force);
    DATA_FIELDS(Force);
};

/// Every hit changes its target's walking speed.
class EffectMovementComp final : public Component<EffectMovementComp, ComponentType::EffectMovement> {
public:
    /// Each hit adds a slow of its own instead of renewing this giver's last one.
    PROPERTY(bool, IsAllowStack);
    PROPERTY(float, BuffPercent);
    PROPERTY(float, Duration);
    DATA_FIELDS(IsAllowStack, BuffPercent, Duration);

    /// The slows given while not stacking.
    std::vector<std::shared_ptr<TakeEffectMovementComp>> givenEffects;
};

/// Every hit blinds.
class MakeBlindComp final : public RoleComponent<MakeBlindComp, ComponentType::MakeBlind, IProjectileAssign> {
public:
    PROPERTY(bool, IsBuffForever);
    /// Percentage points taken off the victim's hit chance.
    PROPERTY(float, BuffProbability);
    PROPERTY(float, Duration);
    DATA_FIELDS(IsBuffForever, BuffProbability, Duration);
};

/// Which enemies around its holder an area control reaches, and for how long.
class AreaControl {
public:
    PROPERTY(float, Range);
    PROPERTY(float, Duration);
    PROPERTY(bool, IsAllTag);
    PROPERTY(TagMasks, AffectTags);

protected:
    /// Gives a `Receiver` aimed at the holder to the first `limit` enemies in reach, and answers how many it gave. One
    /// that refuses it still counts.
    template <class Receiver>
    int afflictAround(const GameObjectPtr& holder, int limit) const;
};

/// Taunts the enemies around its holder when the holder's skill animation calls for it, and then leaves.
class BuffTauntComp final : public Component<BuffTauntComp, ComponentType::BuffTaunt>, public AreaControl {
public:
    static constexpr float kDefaultRange = 100;
    static constexpr float kDefaultDuration = 10;

    BuffTauntComp() {
        setRange(kDefaultRange);
        setDuration(kDefaultDuration);
    }

    /// How many may still be taunted; 0 is nobody. Each taunt given uses one up.
    PROPERTY(int, LimitSizeTaunt);
    DATA_FIELDS(Range, Duration, IsAllTag, AffectTags, LimitSizeTaunt);

    void skillTaunt();
};

/// Charms the enemies around its holder at the moment it is added.
class BuffCharmComp final : public Component<BuffCharmComp, ComponentType::BuffCharm>, public AreaControl {
public:
    BuffCharmComp() { setIsDeleteAfterAdd(true); }

    /// How many may be charmed; 0 or less is no limit.
    PROPERTY(int, LimitSizeCharm);
    DATA_FIELDS(Range, Duration, IsAllTag, AffectTags, LimitSizeCharm);

private:
    bool onAttach(const GameObjectPtr& holder) override;
};

} // namespace ferrowick
