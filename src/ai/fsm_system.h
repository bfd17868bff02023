#pragma once

#include "ai/fsm_comp.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

/// Steps every state machine that is not held still, the newest unit's first.
class FSMSystem final : public ObjectSystem<FSMComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
