#pragma once

/// Features that wait until the player has come far enough.
namespace ferrowick {

bool hasReachedWave(int wave);

/// The same, and a player who has not is told which wave it takes.
bool requireWave(int wave);

} // namespace ferrowick
