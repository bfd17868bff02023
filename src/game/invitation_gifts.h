#pragma once

#include <cstdint>

namespace ferrowick {

/// What a friend who follows an invitation receives, and what the one who sent it does.
inline constexpr std::int64_t kReceiverGiftCoins = 2000;
inline constexpr std::int64_t kGemsPerInvitation = 5;

} // namespace ferrowick
