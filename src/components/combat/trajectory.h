#pragma once

#include "core/geometry.h"

// The geometry of flight. A point (x, y, z) is drawn at (x, y + z), and rotations are degrees clockwise.

namespace ferrowick {

/// How the projectiles of one shot fly.
enum class Trajectory {
    Arc,      ///< All on one ballistic arc.
    ArcGrid,  ///< On arcs to a grid of points around the aim.
    Straight, ///< In a straight line at their own speed.
    Flat,     ///< Straight on screen, but keeping their height.
    Rocket,   ///< Weaving first, then homing.
};

/// The choices by which shots, throws and leaps differ in the arc they take.
struct ArcStyle {
    /// Which targets almost straight above or below are aimed at nearly directly instead of being lobbed at.
    enum class Direct { Never, Above, AboveAndBelow };

    Direct direct = Direct::Never;
    /// A lower target is thrown at as steeply upward as it lies below.
    bool mirrorsDownhill = false;
};

/// The launch velocity that carries a body from `start` through `target` under `gravity` (positive pulls down), on an
/// arc that is higher the farther it goes. It never points away from the target, and is zero when there is no such arc.
Vec3 solveArc(Vec3 start, Vec3 target, float gravity, ArcStyle style);

/// The rotation of a picture that points along `direction` on screen.
float screenRotation(Vec3 direction);

} // namespace ferrowick
