#pragma once

#include "core/geometry.h"

#include <string_view>

// The icons and numbers that rise from the battlefield, in front of everything on it, and remove themselves. Each
// takes the drawn position of the object that it is about. Without a game layer nothing is shown.

namespace ferrowick {

void showCoinDrop(Vec2 position, float amount);

/// A coin without a number.
void showCoinPop(Vec2 position);

/// A collected material or item.
void showPickUp(Vec2 position, std::string_view picture);

/// Also sends a shower of coins to the counter at the top of the screen.
void showGiftCoins(Vec2 position, float amount);

void showEnergySpent(Vec2 position, float cost);

/// The energy icon shakes its head.
void showEnergyShortage(Vec2 position);

} // namespace ferrowick
