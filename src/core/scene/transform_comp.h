#pragma once

#include "core/ecs/component.h"

namespace ferrowick {

class RenderComp;

/// Where an object is: x and y on the ground, z the height above it. The screen shows it at (x, y + z).
/// Every change reaches the object's drawing at once.
class TransformComp final : public Component<TransformComp, ComponentType::Transform> {
public:
    TransformComp();

private:
    // Nearly every walk reads the position, and a move goes on to the proxy, so the two come first. The position then
    // starts on a 16-byte boundary, as the block does, and never straddles two cache lines; the facing shares its line.
    RenderComp* render_ = nullptr;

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
};

} // namespace ferrowick
