#pragma once

#include "core/ecs/component.h"
#include "core/geometry.h"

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
};

} // namespace ferrowick
