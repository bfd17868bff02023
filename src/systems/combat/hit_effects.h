#pragma once

#include "core/events/combat_events.h"

namespace ferrowick {

/// False for the objects on which neither hits nor statuses are drawn: the robot and whatever is tagged Unmarked.
bool showsMarks(const GameObject& object);

/// Shows what the attacker's FxHitComp asks for, if it has one.
void fxHit(const HitEvent& hit);

} // namespace ferrowick
