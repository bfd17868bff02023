#pragma once

#include <array>

/// The offers to pay gems, just before a battle, for a later and more crowded wave.
namespace ferrowick {

struct WaveSkip {
    int gems;
    int waves;
    /// Of the number of monsters.
    float multiplier;
};

inline constexpr int kFirstWaveWithSkips = 20;
inline constexpr std::array<WaveSkip, 3> kWaveSkips{{{3, 5, 1.2f}, {6, 10, 1.3f}, {15, 20, 1.4f}}};

enum class SkipPayment { Paid, NoGems, Failed };

SkipPayment payForWaveSkip(const WaveSkip& skip);

} // namespace ferrowick
