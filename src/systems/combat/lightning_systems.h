#pragma once

#include "components/effects/area_effects.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"

namespace ferrowick {

/// Spreads chains. A hit by an object with an EffectViralComp leaves a link on its victim; in the next update the link
/// leaps on from ally to ally of that victim, all the way, and each leap is a skill hit by the same object.
class EffectViralSystem final : public ComponentSystem<TakeEffectViralComp> {
public:
    void onStart() override { subscribe(&EffectViralSystem::onHit); }
    void update(float dt) override;

private:
    void onHit(const HitEvent& hit);

    /// Set while a leap's hit is dealt, and with it every hit that answers that one.
    bool isLeaping_ = false;
};

/// Strikes one random enemy for each LightningStrikeComp, which waits until there is one in reach.
class LightningStrikeSystem final : public ComponentSystem<LightningStrikeComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
