#pragma once

#include "components/combat/trajectory.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <vector>

namespace ferrowick {

/// Places the objects just created, or launches them, and makes the place their home. It acts while being added.
class TransferPositionComp final : public Component<TransferPositionComp, ComponentType::TransferPosition> {
public:
    enum class PositionType {
        AtCarrier,
        AtSkillTarget,
        AtPoint,
        ThrownToPoint,
        Scattered,
        ShotAtTarget,
        ThrownAtTarget
    };
    /// How several objects spread around the place.
    enum class PositionGroupType { Random, Grid };

    TransferPositionComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(PositionType, PositionType, PositionType::AtCarrier);
    PROPERTY(PositionGroupType, PositionGroupType, PositionGroupType::Random);
    /// A fixed point of the field.
    PROPERTY(Vec3, Position);
    PROPERTY(Vec3, Offset);
    /// The reach of a random spread, or the spacing of a grid.
    PROPERTY(Vec3, Margin);
    /// Rows of the grid; 0 counts as 1.
    PROPERTY(int, NRow);
    DATA_FIELDS(PositionType, PositionGroupType, Position, Offset, Margin, NRow);

    /// The place of the object at `index` in a group around `point`. The height is kept.
    Vec3 getPositionAt(Vec3 point, int index) const;

private:
    using Objects = std::vector<GameObjectPtr>;

    bool onAttach(const GameObjectPtr& carrier) override;

    /// Puts each object on its place in a group around `anchor` and makes that its home. An object without a transform
    /// keeps its index in the group, and gets a home only when `homesUnplaced` is set.
    void placeAround(Vec3 anchor, const Objects& objects, bool homesUnplaced) const;
    void placeOnGroundAround(Vec2 anchor, const Objects& objects) const;
    /// Starts each object at `start` with the velocity that `velocityTo(place, physics)` gives.
    template <class Velocity>
    void launch(Vec3 start, Vec3 anchor, const Objects& objects, Velocity velocityTo) const;
    void throwAround(Vec3 start, Vec3 anchor, const Objects& objects, ArcStyle style) const;
    void shoot(const GameObject& carrier, Vec3 position, const Objects& objects) const;
};

} // namespace ferrowick
