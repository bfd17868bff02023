#pragma once

#include "core/ecs/fwd.h"

// The signs that pop up over a unit, rise and fade. Each removes itself, by its prefab or by its last action.

namespace ferrowick {

void showMiss(const GameObject& attacker);
void showCritical(const GameObject& target);
/// A coin and the whole part of `amount`. Shows nothing over an object without a position.
void showCoinGain(const GameObject& body, double amount);

} // namespace ferrowick
