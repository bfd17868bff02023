/*
 * Builds and inverts affine maps and finds the upright bounds of a mapped rectangle.
 */
#include "engine/graphics/affine.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr float kFarAway = 1e18f;

} // namespace

Affine Affine::from(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, translation};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {{cosine * scale.x, -sine * scale.x}, {sine * scale.y, cosine * scale.y}, translation};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Only the negative parts of the two edges move the lowest corner: edges (-2, 0) and (0, 3)
    // put it 2 to the left and give an extent of 2 by 3.
    const Vec2 low = apply(rect.origin) + glm::min(across, 0.0f) + glm::min(up, 0.0f);
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    return {low.x, low.y, extent.x, extent.y};
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Makes the old origin map to 0: scaling by 2 and moving by 10 inverts to halving and moving
    // by -5.
    result.origin = -result.applyToDirection(origin);
    return result;
}

} // namespace engine
