#pragma once

#include "components/effects/markers.h"
#include "core/ecs/game_system.h"
#include "core/events/battle_events.h"

namespace ferrowick {

/// Passes a touch on the battlefield to every object under the finger, and keeps those objects informed until it is
/// lifted. There is no topmost object, fingers are not told apart, and it works while the game is paused.
class SelfTouchSystem final : public ComponentSystem<SelfTouchComp> {
public:
    void onStart() override { subscribe(&SelfTouchSystem::onTouch); }

private:
    void onTouch(const TouchEvent& event) const;
};

/// Keeps the objects that data files mark with a `TouchManagerComp`. It routes nothing: their touches come from
/// `SelfTouchSystem` like everyone's.
class TouchManagerSystem final : public ComponentSystem<TouchManagerComp> {};

} // namespace ferrowick
