#pragma once

#include "core/geometry.h"

#include <string>
#include <vector>

namespace ferrowick {

class GameObject;

/// One picture of the many that the robot is put together from.
struct RobotDetailInfo {
    std::string sprite;
    /// Plays while the robot marches; empty for a part that never moves.
    std::string animation;
    Vec2 anchor{};
    Vec2 position{};
};

/// The robot's look at one level: its parts from back to front.
using RobotInfo = std::vector<RobotDetailInfo>;

/// The looks from level 1 up. A malformed part is logged and left out; an unusable file has no looks.
std::vector<RobotInfo> loadRobotLooks();

/// Adds the parts as sub-sprites whose animations wait to be started.
void dressRobot(GameObject& robot, const RobotInfo& look);

} // namespace ferrowick
