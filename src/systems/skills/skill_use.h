#pragma once

#include "core/geometry.h"

// What a touch and auto-play have in common when they use one of the army's skills.

namespace ferrowick {

class SkillComp;

/// The spot of the lane, within the skills' reach, that is nearest to `x`.
Vec2 aimOnLane(float x);

/// Whether the player is told when energy is short.
enum class EnergyWarning { Silent, Shown };

/// Whether this is an active skill that is ready, idle, allowed by its unit's status and covered by the robot's energy.
/// Nothing is paid yet: the energy goes when the skill takes effect.
bool isUsable(const SkillComp& skill, EnergyWarning warning);

/// Makes the skill the one whose aim its unit's created objects follow.
void makeCurrent(SkillComp& skill);

} // namespace ferrowick
