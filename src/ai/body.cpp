#include "ai/body.h"

namespace ferrowick {
namespace {

constexpr float kMeleeDeadZone = 5;

} // namespace

Body::Contact Body::meleeContact(Vec3 attacker) const {
    const Vec3 aim(nearSide(attacker.x), depthGap(attacker.y) < 0 ? attacker.y : position.y,
                   heightGap(attacker.z) < 0 ? attacker.z : position.z);
    const Vec3 point = withDeadZone(aim, attacker, kMeleeDeadZone);
    return {point, point - attacker};
}

bool isAhead(const TransformComp& transform, float x) {
    return (x < transform.getPosition().x) == transform.getIsFliped();
}

} // namespace ferrowick
