#pragma once

#include "core/ecs/game_system.h"
#include "core/trigger/trigger_comp.h"

#include <string_view>

namespace ferrowick {

struct CollideEvent;
struct FollowerApproachEvent;
struct RageEvent;
struct UpdateRobotHudEvent;

/// Writes what happens in battle into the trigger parameters of the objects concerned. Every write has that object's
/// skills test their conditions at once.
class TriggerSystem final : public ComponentSystem<TriggerComp, Listed::FirstOfObject> {
public:
    void onStart() override;

private:
    /// Has `Event` raise a flag of the object that it names.
    template <class Event>
    void raiseOn(std::string_view flag);
    template <class Value>
    void setOnAll(std::string_view name, Value value) const;

    void onUpdateRobotHud(const UpdateRobotHudEvent& event) const;
    void onCollide(const CollideEvent& event) const;
    void onRageChange(const RageEvent& event) const;
    void onFollowerApproach(const FollowerApproachEvent& event) const;
};

} // namespace ferrowick
