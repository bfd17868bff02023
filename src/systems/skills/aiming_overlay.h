#pragma once

#include "core/ecs/fwd.h"
#include "core/geometry.h"
#include "engine/scene/ref.h"

#include <functional>

namespace engine {
class Node;
}

namespace ferrowick {

/// What the player sees while aiming a skill: the dimmed field, a marker on the lane and a button to cancel.
/// Positions are in the game layer's space.
class AimingOverlay {
public:
    void show(std::function<void()> onCancel);
    void hide();

    /// Only the x of the finger counts.
    void setSkillRepresentPosition(Vec2 finger) const;
    /// The middle of the field when there is no marker.
    Vec2 getAim() const;
    bool isOverCancelButton(Vec2 finger) const;

private:
    GameObjectPtr marker_;
    engine::WeakRef<engine::Node> shade_;
    engine::WeakRef<engine::Node> cancelButton_;
};

} // namespace ferrowick
