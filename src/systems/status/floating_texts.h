#pragma once

#include "core/ecs/fwd.h"

// The signs that pop up over a unit, rise and fade. Their prefabs remove them afterwards.

namespace ferrowick {

void showMiss(const GameObject& attacker);
void showCritical(const GameObject& target);

} // namespace ferrowick
