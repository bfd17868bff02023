#pragma once

#include "components/combat/attack_modifiers.h"
#include "components/effects/appearance.h"
#include "components/effects/buffs.h"
#include "core/events/combat_events.h"
#include "core/events/object_events.h"
#include "systems/status/status_bases.h"

// Buffs that change how a unit attacks. Those that reshape a ranged attack do that themselves, as overrides of its
// profile, and need their systems only to end.

namespace ferrowick {

class ModifyRangeAttackSystem final : public ExpirySystem<ModifyRangeAttackComp> {};
class BuffMultiShotSystem final : public ExpirySystem<BuffMultiShotComp> {};

/// Hurries a barrage, and gives it a target that jitters about the spot at which the holder's skill was aimed.
class BuffContinuousShotSystem final : public GrantSystem<BuffContinuousShotComp> {
public:
    void update(float dt) override;

private:
    GameComponent* grant(const BuffContinuousShotComp& buff, GameObject& holder) override;
    void onAdded(BuffContinuousShotComp& buff, const GameObjectPtr& holder) override;
    void onRemoved(BuffContinuousShotComp& buff, const GameObjectPtr& holder) override;
};

/// Makes the holder's shots pierce.
class BuffPenetrationShotSystem final : public GrantSystem<BuffPenetrationShotComp> {
private:
    GameComponent* grant(const BuffPenetrationShotComp& buff, GameObject& holder) override;
};

/// Makes the holder's hits start chains.
class BuffEffectViralSystem final : public GrantSystem<BuffEffectViralComp> {
private:
    GameComponent* grant(const BuffEffectViralComp& buff, GameObject& holder) override;
};

/// Loads a stun into the chain that the holder has when the buff arrives. Each chain started spends a charge.
class BuffStunEffectViralSystem final : public ExpirySystem<BuffStunEffectViralComp> {
public:
    void onStart() override { subscribe(&BuffStunEffectViralSystem::onActive); }

private:
    void onAdded(BuffStunEffectViralComp& buff, const GameObjectPtr& holder) override;
    void onRemoved(BuffStunEffectViralComp& buff, const GameObjectPtr& holder) override;
    void onActive(const ActivedViralEvent& chain);
};

/// Lets the holder wind up a knock-out blow. Its next hit on anything but a boss spends the buff, kill or no kill.
/// A second buff on one holder is timed on its own as well: left out, it would never run out, and would knock out on
/// some hit long after its time, with no wind-up shown.
class BuffKOSystem final : public ExpirySystem<BuffKOComp> {
public:
    void onStart() override;

private:
    void onAdded(BuffKOComp& buff, const GameObjectPtr& holder) override;
    void onRemoved(BuffKOComp& buff, const GameObjectPtr& holder) override;
    void onHit(const HitEvent& hit);
    void onSkill(const AnimateTriggerEvent& trigger);
};

/// Speeds one of a unit's animations up, or slows it down, step by step. The last speed stays.
class ChangeAnimDurationSystem final : public ComponentSystem<ChangeAnimDurationComp, Listed::FirstOfObject> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
