#pragma once

#include "components/effects/creation.h"
#include "core/ecs/game_system.h"
#include "core/events/object_events.h"

namespace ferrowick {

/// Has a carrier play its drop animation once its delay is over. At the animation's trigger one monster is flung out,
/// and the carrier is gone.
class CreateMonsterInAirSystem final : public ComponentSystem<CreateMonsterInAirComp, Listed::FirstOfObject> {
public:
    void onStart() override { subscribe(&CreateMonsterInAirSystem::onAnimateTrigger); }
    void update(float dt) override;

private:
    void onAnimateTrigger(const AnimateTriggerEvent& event) const;
};

} // namespace ferrowick
