#pragma once

#include "core/ecs/component.h"

#include <bit>
#include <cstdint>

namespace engine {
class Node;
}

namespace ferrowick {

class RenderComp;

/// The depths on the ground from `low` to `high`, both included. An empty span holds no depth at all.
struct DepthSpan {
    float low = 0;
    float high = -1;

    bool holds(float depth) const { return depth >= low && depth <= high; }
};

/// Where an object is: x and y on the ground, z the height above it. The screen shows it at (x, y + z).
/// Every change reaches the object's drawing at once. It tells as it comes and goes, for those that keep a copy of what
/// the object's look-up of it gives.
class TransformComp final : public TellingComponent<TransformComp, ComponentType::Transform> {
public:
    TransformComp();

    // Nearly every walk reads the position, and a move goes on to the proxy's node, so these come first. With them the
    // block fills two cache lines, and so starts on one: the counts and the part that all components share take the
    // first, and these fields, the position and the facing lie on the second. The flags fill the room that the shared
    // part leaves at its end.
    READONLY_PROPERTY(bool, IsFliped);

private:
    /// Whether a move places the node and nothing else, as the proxy would.
    bool placesDrawnNode_ = false;
    RenderComp* render_ = nullptr;
    /// The proxy's node, or null: a copy of the proxy's own, which tells the transform of every change, so that a move
    /// and the walks that hold the transform need not read the proxy, which lies elsewhere in memory.
    engine::Node* drawnNode_ = nullptr;
    /// The component whose offset the node's drawing order was last worked out with, while that order still holds.
    const GameComponent* orderSource_ = nullptr;

public:
    READONLY_PROPERTY(Vec3, Position, 0.0f);

private:
    /// What `keepBodyRest` was told, or 0 for nothing. It lies beside the position, which the physics walk reads.
    std::uint8_t keptRest_ = 0;

public:
    /// Degrees, clockwise.
    READONLY_PROPERTY(float, Rotation);
    READONLY_PROPERTY(Vec2, Scale, 1.0f);

private:
    /// The depths on the ground, nearest and farthest, between which the order that was worked out holds.
    DepthSpan orderDepths_;

public:
    DATA_FIELDS(Position, Rotation, Scale, IsFliped);

    void setPosition(Vec3 position);
    /// Keeps the height.
    void setPosition(Vec2 ground) { setPosition(Vec3(ground, Position_.z)); }
    void setRotation(float degrees);
    void setScale(Vec2 scale);
    /// The only form that particles follow.
    void setScale(float scale);
    /// An unchanged facing costs nothing. Units are turned every frame that they walk or fight, mostly the way they
    /// face already, so the comparison is made where they are turned.
    void setIsFliped(bool isFlipped) {
        if (isFlipped != IsFliped_)
            turn(isFlipped);
    }

    /// Hints that the position is read soon.
    void prefetchPosition() const { __builtin_prefetch(&Position_); }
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

    /// The drawing order of the node follows from the depth on the ground and an offset that another component gives.
    /// Many depths give one order, and units step only a little in depth from one frame to the next, so the walk that
    /// sets the order marks it settled over the depths that give the same order, and sets it again only once it is
    /// not: the order is settled for as long as that same component gives the offset and the object stays within
    /// those depths, until a change of the offset, of the node or of the node's order unsettles it.
    bool isOrderSettledBy(const GameComponent& source) const {
        return &source == orderSource_ && orderDepths_.holds(Position_.y);
    }
    /// Whether the order was last worked out with the offset of `source`, and nothing but the depth may have changed.
    bool isOrderFrom(const GameComponent& source) const { return &source == orderSource_; }
    /// Marks the order settled for the depths of `depths`, which must hold the present one.
    void settleOrder(const GameComponent& source, DepthSpan depths) {
        orderSource_ = &source;
        orderDepths_ = depths;
    }
    void unsettleOrder() { orderSource_ = nullptr; }

    /// Most bodies rest on the ground, frame after frame, and the physics walk skips them: it keeps here that the body
    /// which the object's look-up finds has come to rest at this height, with a drift of zero, so that its later steps
    /// need not read the body, which lies in a block of its own. `drift` is the drift on the ground of
    /// the step that left the body as it was; one other than zero, of either sign, keeps nothing. The height is the
    /// transform's own, and a change of it forgets the rest; so does the body at any change of its own, and the object
    /// at any change of which body or transform its look-ups find, through `forgetBodyRestOf`.
    void keepBodyRest(Vec2 drift) {
        const auto bits = std::bit_cast<std::uint64_t>(drift);
        keptRest_ = (bits & ~kDriftSigns) != 0
                        ? 0
                        : static_cast<std::uint8_t>(kRestKept | ((bits >> kDriftXSignShift) & 2) |
                                                    ((bits >> kDriftYSignShift) & 4));
    }
    /// Whether a rest is kept, and the drift that it was kept with is lost on the ground where the object now stands,
    /// as the body's own test finds it: adding a zero changes nothing but a negative zero, which a positive zero makes
    /// positive.
    bool keepsBodyRest() const {
        if (!(keptRest_ & kRestKept))
            return false;
        const auto kept = static_cast<std::uint64_t>(keptRest_);
        const auto drift = std::bit_cast<Vec2>(((kept & 2) << kDriftXSignShift) | ((kept & 4) << kDriftYSignShift));
        const Vec2 ground = get2dPosition();
        return std::bit_cast<std::uint64_t>(ground + drift) == std::bit_cast<std::uint64_t>(ground);
    }
    void forgetBodyRest() { keptRest_ = 0; }
    /// Forgets the rest kept on the object's transform. Hooked to each change of the body or transform that the
    /// object's look-ups may find.
    static void forgetBodyRestOf(GameObject& object);

private:
    /// `keptRest_` holds whether a rest is kept in its lowest bit, and the sign bits of the drift, which lie at bits 31
    /// and 63 of the pair of floats, in the two bits above.
    static constexpr std::uint8_t kRestKept = 1;
    static constexpr std::uint64_t kDriftSigns = 0x8000'0000'8000'0000;
    static constexpr int kDriftXSignShift = 30;
    static constexpr int kDriftYSignShift = 61;

    /// Takes a facing other than the one it has, and passes it on to the drawing.
    void turn(bool isFlipped);
};

} // namespace ferrowick
