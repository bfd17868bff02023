#pragma once

#include "core/ecs/component.h"

namespace engine {
class Node;
}

namespace ferrowick {

class RenderComp;

/// Where an object is: x and y on the ground, z the height above it. The screen shows it at (x, y + z).
/// Every change reaches the object's drawing at once.
class TransformComp final : public Component<TransformComp, ComponentType::Transform> {
public:
    TransformComp();

private:
    // Nearly every walk reads the position, and a move goes on to the proxy's node, so these come first. With them the
    // block fills two cache lines, and so starts on one: the counts and the part that all components share take the
    // first, and these fields, the position and the facing lie on the second.
    RenderComp* render_ = nullptr;
    /// The proxy's node and the node that its moves place directly, or null: copies of the proxy's own, which tells the
    /// transform of every change, so that a move and the walks that hold the transform need not read the proxy, which
    /// lies elsewhere in memory.
    engine::Node* drawnNode_ = nullptr;
    engine::Node* placedNode_ = nullptr;

public:
    READONLY_PROPERTY(Vec3, Position, 0.0f);
    READONLY_PROPERTY(bool, IsFliped);
    /// Degrees, clockwise.
    READONLY_PROPERTY(float, Rotation);
    READONLY_PROPERTY(Vec2, Scale, 1.0f);
    DATA_FIELDS(Position, Rotation, Scale, IsFliped);

    void setPosition(Vec3 position);
    /// Keeps the height.
    void setPosition(Vec2 ground) { setPosition(Vec3(ground, Position_.z)); }
    void setRotation(float degrees);
    void setScale(Vec2 scale);
    /// The only form that particles follow.
    void setScale(float scale);
    /// An unchanged facing costs nothing.
    void setIsFliped(bool isFlipped);

    Vec2 get2dPosition() const { return {Position_.x, Position_.y}; }
    Vec2 getRenderedPosition() const { return convertPosTo2D(Position_); }
    static Vec2 convertPosTo2D(Vec3 point) { return {point.x, point.y + point.z}; }

    /// The first proxy to register keeps the place until it is removed.
    void setRender(RenderComp* render);
    void removeRender(const RenderComp* render);
    /// Takes the nodes that `render` has now, if it is the registered proxy. The proxy calls it whenever they change.
    void followRender(const RenderComp& render);

    /// Whether `render` is the registered proxy, whose node `getDrawnNode` gives.
    bool isRenderedBy(const RenderComp& render) const { return &render == render_; }
    engine::Node* getDrawnNode() const { return drawnNode_; }
};

} // namespace ferrowick
