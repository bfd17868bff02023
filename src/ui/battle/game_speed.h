#pragma once

namespace ferrowick {

/// Runs the game at the speed that the settings hold, with as many collision checks as that speed needs.
void applyGameSpeed();

} // namespace ferrowick
