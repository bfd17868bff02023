#pragma once

#include "components/effects/control_givers.h"
#include "components/effects/crowd_control.h"
#include "core/events/object_events.h"
#include "systems/status/status_bases.h"

// The controls that turn a unit toward another one. Skills give them to everyone around, never single hits.

namespace ferrowick {

/// Starts a taunter's skill animation, and lets the taunt loose when that reaches its moment.
class BuffTauntSystem final : public ComponentSystem<BuffTauntComp> {
public:
    void onStart() override { subscribe(&BuffTauntSystem::onSkill); }

private:
    void onAdded(BuffTauntComp& buff, const GameObjectPtr& holder) override;
    void onSkill(const AnimateTriggerEvent& trigger);
};

/// Makes the taunter its victim's target, once, and leaves the victim without a target when the taunt ends.
class TauntSystem final : public VisibleStatusSystem<TakeTauntComp> {
private:
    void onAdded(TakeTauntComp& taunt, const GameObjectPtr& victim) override;
    void onRemoved(TakeTauntComp& taunt, const GameObjectPtr& victim) override;
};

/// Keeps steering charmed units to their charmer's side.
class CharmSystem final : public ExpirySystem<TakeCharmComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
