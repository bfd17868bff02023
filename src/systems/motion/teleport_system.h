#pragma once

#include "components/effects/following.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

/// Plays a gate, one phase a frame at most: it swallows the enemies around it, opens an exit, lets them out there in
/// the same formation, and goes. A gate that is removed early lets its passengers out at once.
class TeleportSystem final : public ComponentSystem<TeleportComp> {
public:
    void update(float dt) override;

private:
    void onRemoved(TeleportComp& gate, const GameObjectPtr& object) override;
};

} // namespace ferrowick
