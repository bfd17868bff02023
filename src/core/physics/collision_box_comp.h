#pragma once

#include "core/ecs/component.h"
#include "core/physics/collision_groups.h"
#include "core/scene/transform_comp.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace ferrowick {

/// The values that describe a collision box.
class CollisionBoxShape {
public:
    /// The lower-left corner, from the object's drawn position.
    PROPERTY(Vec2, Offset, 0.0f);
    /// The width is also the box's extent in depth.
    PROPERTY(Vec2, Size, 0.0f);
    /// A sum of `CollisionBit`s, read when the box is attached.
    PROPERTY(int, Mask);
    /// Touches boxes at any depth.
    PROPERTY(bool, Ignore3dCheck);
    /// Turns other boxes by the object's rotation before it tests them.
    PROPERTY(bool, RotationCheck);
    /// At how many points of its way since the last frame it is tested.
    PROPERTY(int, NumFixCheck, 1);
};

/// A rectangle in drawn space that moves with its object. It gives the object a transform if there is none.
class CollisionBoxComp final : public Component<CollisionBoxComp, ComponentType::CollisionBox>,
                               public CollisionBoxShape {
public:
    DATA_FIELDS(Offset, Size, AS_FLAGS(Mask, CollisionBit), Ignore3dCheck, RotationCheck, NumFixCheck);

    /// The drawn position at its last test; (0, 0) means that there was none.
    PROPERTY(Vec2, LastPosition, 0.0f);
    /// The side of its object as the collision search last took it, or `kNoSideTaken`, and for each group of which the
    /// search has asked it since, whether the box hears enemies alone as a member of that group. The search reads the
    /// box in every frame, whereas both are read from the object and its other components, so they are kept here until
    /// whatever changes them tells the box to forget them. Sides are small numbers, which leaves room beside the side
    /// for the answers within the box's two lines.
    static constexpr int kNoSideTaken = std::numeric_limits<std::int16_t>::min();
    int getKeptSide() const { return keptSide_; }
    void setKeptSide(int side) { keptSide_ = static_cast<std::int16_t>(side); }
    bool isSideKept() const { return keptSide_ != kNoSideTaken; }
    /// What the search took of its hearing as a member of the group, if it has taken it since the box last forgot.
    std::optional<bool> getKeptHearsEnemiesOnly(CollisionGroup group) const {
        const std::uint8_t bit = bitOf(group);
        return (hearingsKept_ & bit) != 0 ? std::optional((hearsEnemiesOnly_ & bit) != 0) : std::nullopt;
    }
    void setKeptHearsEnemiesOnly(CollisionGroup group, bool hearsEnemiesOnly) {
        const std::uint8_t bit = bitOf(group);
        hearingsKept_ |= bit;
        hearsEnemiesOnly_ =
            static_cast<std::uint8_t>(hearsEnemiesOnly ? hearsEnemiesOnly_ | bit : hearsEnemiesOnly_ & ~bit);
    }
    /// Forgets the side and the hearings together, since whatever changes one may change the other.
    void forgetSide() {
        keptSide_ = kNoSideTaken;
        hearingsKept_ = 0;
    }

    void setShape(const CollisionBoxShape& shape) { CollisionBoxShape::operator=(shape); }
    bool containMask(int bits) const { return (Mask_ & bits) == bits; }

    /// While the box is not attached, its object counts as standing at the origin.
    Vec3 getPosition() const { return transform_ ? transform_->getPosition() : Vec3(0); }
    Vec2 getRenderedPosition() const { return TransformComp::convertPosTo2D(getPosition()); }
    float getRotation() const { return transform_ ? transform_->getRotation() : 0; }
    Rect getRect() const { return {getRenderedPosition() + Offset_, {Size_.x, Size_.y}}; }

    /// The same for every box of one object, since an object has one transform: boxes with the same one share it.
    const TransformComp* getTransform() const { return transform_.get(); }

private:
    bool onAttach(const GameObjectPtr& object) override;
    bool onDetach(const GameObjectPtr& object) override;

    static std::uint8_t bitOf(CollisionGroup group) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(group));
    }

    std::int16_t keptSide_ = kNoSideTaken;
    /// A bit for each group, in the order of their numbers.
    std::uint8_t hearingsKept_ = 0;
    std::uint8_t hearsEnemiesOnly_ = 0;
    std::shared_ptr<TransformComp> transform_;
};

} // namespace ferrowick
