#pragma once

#include "components/effects/buffs.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"
#include "core/events/object_events.h"

namespace ferrowick {

/// Raises a soul from a dead enemy for each collector that wins its roll, and counts the souls as they arrive.
class BuffDamnationSystem final : public ComponentSystem<BuffDamnationComp, Listed::FirstOfObject> {
public:
    void onStart() override;

private:
    void onDead(const DeadEvent& death);
    void onFollowerApproach(const FollowerApproachEvent& arrival);
    void onCalculateDamage(const CalculateDamageEvent& query);
};

} // namespace ferrowick
