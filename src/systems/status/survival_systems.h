#pragma once

#include "components/combat/health.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"

// The two ways of cheating death. The health system offers both to a unit whose hit points have run out.

namespace ferrowick {

/// Holds an immortal unit at one hit point. The cool-down runs from the start of a spell, not from its end.
class ImmortalSystem final : public ComponentSystem<ImmortalComp> {
public:
    void onStart() override { subscribe(&ImmortalSystem::onImmortal); }
    void update(float dt) override;

private:
    void onImmortal(const ImmortalEvent& peril);
};

/// Brings a fallen unit back into view once its revival time has passed. Meanwhile it is whole and can be attacked.
class ReviveSystem final : public ComponentSystem<ReviveComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
