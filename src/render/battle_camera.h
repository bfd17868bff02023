#pragma once

#include <limits>

#include "core/ecs/fwd.h"
#include "core/geometry.h"
#include "core/property.h"
#include "core/scene/layer_manager.h"
#include "engine/scene/parallax_node.h"
#include "engine/scene/scene.h"

namespace ferrowick {

/// An optional camera for the battle layer, which follows one object within limits, shakes, and takes a parallax
/// background along. Hand it to `LayerManager::addCamera`; without one, the scene's own view draws the battle.
class MyCamera final : public ICamera {
public:
    explicit MyCamera(engine::Node& layer);
    ~MyCamera() override { Camera_->removeFromParent(); }

    READONLY_PROPERTY(engine::Ref<engine::Camera>, Camera);
    /// While there is none the camera rests, and so does a shake.
    PROPERTY(GameObjectPtr, TrackedUnit);
    PROPERTY(engine::WeakRef<engine::ParallaxNode>, ParallaxNode);

    void update(float dt) override;

    /// Jumps to the tracked unit, whatever the limits, and empties the background.
    void reset();
    void shake(int amplitude) { shake_ = static_cast<float>(amplitude); }

    /// A rectangle smaller than the window is widened about its middle. Where limits cross, the upper one wins.
    void setLimit(float left, float bottom, float right, float top);
    float getMinYLimit() const { return min_.y - window_.y / 2; }

    Vec2 getPosition() const { return Camera_->position(); }
    bool isViewable(Vec2 point, float marginX, float marginY) const;

private:
    /// Lets go of a unit that has left the game.
    bool hasUnit();
    Vec2 target() const;
    void moveTo(Vec2 position);

    Vec2 window_ = engine::visibleSize().toVec2();
    Vec2 min_{std::numeric_limits<float>::lowest()};
    Vec2 max_{std::numeric_limits<float>::max()};
    Vec2 originOffset_{0};
    float shake_ = 0;
};

} // namespace ferrowick
