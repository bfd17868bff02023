#pragma once

#include "core/ecs/game_object.h"
#include "core/geometry.h"
#include "core/scene/transform_comp.h"
#include "render/size_comp.h"

#include <optional>

namespace ferrowick {

/// The space that a unit fills, as attackers see it: a box centred on its position in x and y, standing on it in z.
/// Behaviours measure one in every step of every unit, so that the measures are defined here.
struct Body {
    /// Where a melee attacker has to go to touch the body, and how far that is.
    struct Contact {
        Vec3 point;
        Vec3 way;
    };

    Body(Vec3 at, Vec3 extent) : position(at), size(extent) {}

    Vec3 position;
    Vec3 size;

    /// Nothing for an object without a transform. One without a size is a point. The body is built in its place,
    /// since a copy of the whole optional would read back at once what was just written in parts, and wait for it.
    static std::optional<Body> of(const GameObject& object) {
        const auto* transform = object.get<TransformComp>();
        if (!transform)
            return std::nullopt;
        return std::optional<Body>(std::in_place, transform->getPosition(), sizeOf(object));
    }

    /// How far a depth or a height lies outside the box; negative within it.
    float depthGap(float y) const { return glm::abs(position.y - y) - size.y / 2; }
    float heightGap(float z) const { return glm::abs(position.z - z + size.z / 2) - size.z / 2; }

    /// The x of the side that faces the given one.
    float nearSide(float x) const { return position.x + (position.x < x ? size.x : -size.x) / 2; }

    /// The way to the near side, keeping the attacker's depth and height where the box covers them.
    Contact meleeContact(Vec3 attacker) const;

private:
    /// How near in x a melee attacker counts as standing at the near side.
    static constexpr float kMeleeDeadZone = 5;
};

/// Leaves the x of the aim at the unit's when they differ by less than `deadZone`, so that the unit does not jitter.
inline Vec3 withDeadZone(Vec3 aim, Vec3 unit, float deadZone) {
    if (glm::abs(aim.x - unit.x) < deadZone)
        aim.x = unit.x;
    return aim;
}

// Inline, so that a behaviour keeps the measures in registers instead of passing them through memory.
inline Body::Contact Body::meleeContact(Vec3 attacker) const {
    const Vec3 aim(nearSide(attacker.x), depthGap(attacker.y) < 0 ? attacker.y : position.y,
                   heightGap(attacker.z) < 0 ? attacker.z : position.z);
    const Vec3 point = withDeadZone(aim, attacker, kMeleeDeadZone);
    return {point, point - attacker};
}

/// Whether an x lies on the side that the transform faces. Its own x counts as lying to the right.
bool isAhead(const TransformComp& transform, float x);

} // namespace ferrowick
