/*
 * Computes the game's growth curves from their arguments and the curve's own fields alone. Each
 * curve has a bend: growth speeds up to a certain stage or level and then goes on evenly, except
 * for monster power, which steepens a little at fixed intervals.
 */
#include "game/progression.h"

#include <algorithm>

namespace ferrowick {
namespace {

constexpr int kWavesPerStage = 5;
constexpr int kRisingStages = 100;

constexpr int kPriceUnit = 50;
constexpr int kMoneyRampLevels = 10;
constexpr int kLevelsPerPowerTier = 20;
constexpr float kPowerGainPerTier = 0.01f;

// Drops the fraction first, then rounds to the nearest 50 with halves going up: 74.9 becomes 50,
// and 75 becomes 100.
std::int64_t roundPrice(float price) {
    const auto whole = static_cast<float>(static_cast<std::int64_t>(price));
    return kPriceUnit * static_cast<std::int64_t>(whole / kPriceUnit + 0.5f);
}

} // namespace

// With step 10 and acceleration 2, wave 20 is stage 3 and gives 3 * (10 + 2 * 3) = 48.
std::int64_t WaveCurve::at(int wave) const {
    const int stages = wave / kWavesPerStage - 1;
    const int rising = std::min(stages, kRisingStages);
    return rising * (step + acceleration * rising) + (stages - rising) * lateStep;
}

std::int64_t LevelFormulas::getUplevelPrice(float initCoin, float growth, int initLevel, int level, int count) {
    std::int64_t total = 0;
    int bend = initLevel;
    for (int step = count; step >= 1; --step) {
        const int rampLength = bend == 0 ? 1 : bend;
        // The starting level alone decides the branch, so a purchase that starts on the ramp stays
        // quadratic even for levels past the bend.
        const int rampLevel = bend >= level ? level + step - 1 : bend;
        const float onRamp = rampLevel == 1 ? 0 : static_cast<float>(rampLevel);
        const float beyondRamp = level > bend ? static_cast<float>(level - bend) : 0;
        // With initCoin 100, growth 20 and initLevel 10, level 12 costs 40 beyond the ramp plus
        // 200, rounded from 240 to 250.
        total += roundPrice(beyondRamp * growth +
                            (onRamp * (onRamp * (growth / static_cast<float>(2 * rampLength))) + initCoin));
        bend = rampLength;
    }
    return total;
}

float LevelFormulas::getMonsterMoney(float base, float growth, int level) {
    // Chosen so that the slope starts at 1 and reaches `growth` where the ramp ends, which joins
    // the two parts without a jump in slope.
    const float curvature = (growth - 1) / (2 * kMoneyRampLevels);
    const auto onRamp = static_cast<float>(std::min(level - 1, kMoneyRampLevels));
    const auto beyondRamp = static_cast<float>(std::max(level - 1 - kMoneyRampLevels, 0));
    return beyondRamp * growth + (onRamp + (onRamp * (curvature * onRamp) + base));
}

float LevelFormulas::getMonsterPower(float base, float growth, int level) {
    const int fullTiers = level / kLevelsPerPowerTier;
    const auto tiers = static_cast<float>(fullTiers);
    const auto levelsInTier = static_cast<float>(level % kLevelsPerPowerTier);
    // The sum 0 + 1 + ... + (tiers - 1), the extra percents of the full tiers. For base 100,
    // growth 10 and level 45 the tiers give 200, 202 and 51, in all 553.
    const float tierGains = std::max((tiers - 1) * tiers * 0.5f, 0.f);
    return (tiers * kPowerGainPerTier * growth + growth) * levelsInTier +
           ((tierGains * kPowerGainPerTier + tiers) * kLevelsPerPowerTier * growth + base);
}

} // namespace ferrowick
