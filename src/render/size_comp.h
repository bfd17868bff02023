#pragma once

#include "core/ecs/component.h"

namespace ferrowick {

/// An object's extent: x is its width along the lane, y its depth on the ground and z its height.
class SizeComp final : public Component<SizeComp, ComponentType::Size> {
public:
    PROPERTY(Vec3, Size, 0.0f);
    DATA_FIELDS(Size);
};

/// The object's extent, which is zero without a `SizeComp`.
inline Vec3 sizeOf(const GameObject& object) {
    const auto* size = object.get<SizeComp>();
    return size ? size->getSize() : Vec3(0);
}

} // namespace ferrowick
