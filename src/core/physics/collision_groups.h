#pragma once

namespace ferrowick {

/// The groups of collision boxes. Shots, dashes and areas are tested against bodies, strikers against the struck.
enum class CollisionGroup { Shot = 0, Dash = 1, Area = 2, Body = 3, Striker = 4, Struck = 5 };

/// The bits of a box's mask, each of which puts it into the group of the same name. They are not in group order.
enum class CollisionBit { Shot = 1, Body = 2, Dash = 4, Area = 8, Struck = 16, Striker = 32 };

} // namespace ferrowick
