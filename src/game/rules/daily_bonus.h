#pragma once

#include <string>
#include <vector>

namespace ferrowick {

/// Whether today's local date is later than that of a saved moment. One that cannot be read is long past.
bool isNewDaySince(const std::string& moment);

/// Grants the items of the player's fame rank, once a day. Gives how many of each were granted.
std::vector<int> grantDailyBonus();

} // namespace ferrowick
