#include "components/combat/trajectory.h"

#include <cmath>
#include <numbers>

namespace ferrowick {
namespace {

/// An arc rises above the line of sight by the angle of (distance + kLobLead) over kLobRun.
constexpr float kLobLead = 300;
constexpr float kLobRun = 1000;
/// A target counts as straight above or below when its distance is less than this share of the height between them.
constexpr float kSteepRatio = 0.5f;
constexpr float kVertical = std::numbers::pi_v<float> / 2;

float launchAngle(float distance, float rise, ArcStyle style) {
    const float directAngle = std::atan2(rise, kSteepRatio * distance);
    const bool mayAimDirectly =
        style.direct == ArcStyle::Direct::AboveAndBelow || (style.direct == ArcStyle::Direct::Above && rise > 0);
    if (mayAimDirectly && distance < kSteepRatio * std::abs(rise))
        return directAngle;

    const float sight = std::atan2(rise, distance);
    if (style.mirrorsDownhill && sight < 0)
        return -sight;

    // A lob that tips over the vertical would fly backwards.
    const float lob = std::atan2(distance + kLobLead, kLobRun) + sight;
    return lob < kVertical ? lob : directAngle;
}

} // namespace

Vec3 solveArc(Vec3 start, Vec3 target, float gravity, ArcStyle style) {
    const Vec2 across{target - start};
    const float distance = glm::length(across);
    const float rise = target.z - start.z;
    const float angle = launchAngle(distance, rise, style);
    const float cosine = std::cos(angle);
    const float speed = std::sqrt(
        std::abs(distance * distance * gravity / (distance * std::sin(2 * angle) - 2 * rise * cosine * cosine)));
    if (!std::isfinite(speed))
        return Vec3{0};
    return {speed * cosine * engine::unit(across), speed * std::sin(angle)};
}

float screenRotation(Vec3 direction) { return -glm::degrees(std::atan2(direction.y + direction.z, direction.x)); }

} // namespace ferrowick
