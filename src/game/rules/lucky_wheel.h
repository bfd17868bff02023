#pragma once

#include <cstdint>
#include <optional>

#include "game/records/reward.h"

/// The rules of the lucky wheel: one free spin a day, more for tickets, and every sector as likely as the next.
namespace ferrowick {

enum class SpinPayment { Free, Ticket };

/// What a spin has won.
struct WheelPrize {
    int sectorId = 0;
    /// Null for a sector that gives nothing.
    const RewardData* reward = nullptr;
    std::int64_t amount = 0;
};

bool isFreeSpinReady();
int wheelTickets();

/// What a sector gives now: its value, which for coins counts once for every five waves that the player has reached.
std::int64_t amountOf(const LuckyWheelRewardData& sector);

/// Takes the payment, draws a sector and credits its reward in one transaction, so that quitting while the wheel turns
/// loses nothing. It leaves announcing coins, gems and chests to the caller. Nothing, and no charge, when the player
/// cannot pay, the wheel has no sectors or the save fails.
std::optional<WheelPrize> spinWheel(SpinPayment payment);

} // namespace ferrowick
