#pragma once

#include "core/ecs/game_system.h"
#include "core/physics/physics_comp.h"
#include "core/scene/transform_comp.h"

#include <optional>

namespace ferrowick {

/// Moves objects by their velocity, acceleration and gravity, slows them by their material and stops their fall.
///
/// Most bodies rest, and a step of one changes nothing: the walk keeps each such rest on the object's transform, whose
/// line it reads anyway, and skips the body while the rest holds.
class PhysicsSystem final : public ObjectSystem<PhysicsComp, TransformComp> {
public:
    void onStart() override;
    void update(float dt) override;

private:
    /// The step of the last walk, with which every rest that a transform keeps was made; none before the first walk.
    std::optional<float> keptRestStep_;
};

} // namespace ferrowick
