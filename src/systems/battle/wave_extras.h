#pragma once

#include <optional>
#include <string_view>

// What a campaign wave brings besides the monsters of its file. Times are seconds into the wave.

namespace ferrowick {

struct SpecialMonster {
    std::string_view name;
    float time = 0;
};

/// From wave 300 on, every few waves have one.
std::optional<SpecialMonster> planSpecialMonster(int wave);

/// When the reward balloon comes: in one wave out of four, and for certain once early in the game.
std::optional<float> planRewardBalloon(int wave);

/// Sends the balloon off with one of its rewards at the level. It finds its own way.
void launchRewardBalloon(int wave, int level);

/// The boss of a wave that has none of its own but is played to skip others.
std::string_view pickStandInBoss();

} // namespace ferrowick
