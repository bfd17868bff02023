#pragma once

#include "engine/base/geometry.h"

namespace engine {

/// A map of the plane, given by where it sends the two unit vectors and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, turns clockwise, then moves.
    static Affine from(Vec2 translation, float degrees, Vec2 scale);

    Vec2 apply(Vec2 point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }

    Vec2 applyToDirection(Vec2 direction) const {
        return {xAxis.x * direction.x + yAxis.x * direction.y, xAxis.y * direction.x + yAxis.y * direction.y};
    }

    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;

    /// A map that flattens the plane has no inverse; its stand-in sends every point far away, so
    /// that a node scaled to nothing is never hit.
    Affine inverse() const;

    /// The map that applies `inner` first and this one second.
    Affine operator*(const Affine& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace engine
