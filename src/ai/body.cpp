#include "ai/body.h"

#include "render/size_comp.h"

namespace ferrowick {
namespace {

constexpr float kMeleeDeadZone = 5;

} // namespace

std::optional<Body> Body::of(const GameObject& object) {
    const auto* transform = object.get<TransformComp>();
    if (!transform)
        return std::nullopt;
    return Body{transform->getPosition(), sizeOf(object)};
}

Body::Contact Body::meleeContact(Vec3 attacker) const {
    const Vec3 aim(nearSide(attacker.x), depthGap(attacker.y) < 0 ? attacker.y : position.y,
                   heightGap(attacker.z) < 0 ? attacker.z : position.z);
    const Vec3 point = withDeadZone(aim, attacker, kMeleeDeadZone);
    return {point, point - attacker};
}

Vec3 withDeadZone(Vec3 aim, Vec3 unit, float deadZone) {
    if (glm::abs(aim.x - unit.x) < deadZone)
        aim.x = unit.x;
    return aim;
}

bool isAhead(const TransformComp& transform, float x) {
    return (x < transform.getPosition().x) == transform.getIsFliped();
}

} // namespace ferrowick
