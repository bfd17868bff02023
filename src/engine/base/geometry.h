#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// The vector of length 1 in the same direction. Zero stays zero, where `glm::normalize` gives NaN.
template <glm::length_t N>
glm::vec<N, float> unit(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : glm::vec<N, float>(0);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;
};

/// An upright rectangle that includes its edges. Its origin is the lower-left corner.
struct Rect {
    Vec2 origin{0, 0};
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size{width, height} {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }

    /// The point of the rectangle that is nearest to `point`.
    constexpr Vec2 clamp(Vec2 point) const {
        return {std::max(minX(), std::min(point.x, maxX())), std::max(minY(), std::min(point.y, maxY()))};
    }

    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }

    /// The area that both cover; it has no size when they are apart.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(minX(), other.minX());
        const float bottom = std::max(minY(), other.minY());
        return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
                std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
    }

    /// The smallest rectangle that covers both.
    constexpr Rect united(const Rect& other) const {
        const float left = std::min(minX(), other.minX());
        const float bottom = std::min(minY(), other.minY());
        return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
