#pragma once

#include "components/combat/targeting.h"
#include "components/effects/markers.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"
#include "core/events/object_events.h"

// Units that cannot be aimed at yet, and what brings them into the open.

namespace ferrowick {

/// Draws invisible units half transparent until something hits them.
class InvisibleSystem final : public ObjectSystem<InvisibleComp> {
public:
    void onStart() override { subscribe(&InvisibleSystem::onHit); }

private:
    void onJoin(const GameObjectPtr& unit) override;
    void onHit(const HitEvent& hit);
};

/// Charges a falling unit hit points for its first landing, which also reveals it.
class HpRemoveSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&HpRemoveSystem::onGrounded); }

private:
    void onGrounded(const GroundedEvent& landing);
};

/// Makes an elusive unit targetable after its delay, and from then on shakes its attackers off at intervals.
///
/// It walks the components rather than their units: in nearly every frame a step only counts time, which the component
/// holds, so the unit, whose look-up would cost a line of its own for each of a crowd, is read only when its time
/// comes.
class UntargetSystem final : public ComponentSystem<UntargetComp, Listed::FirstOfObject> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
