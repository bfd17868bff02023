#pragma once

namespace ferrowick {

/// How a number in the data is meant.
enum class AmountType { Flat, Percent };

/// The same for hit points. Over time, PercentOfMax is of the unit's own regeneration instead.
enum class HealAmountType { Flat, PercentOfMax, PercentOfBase };

enum class ExecuteTimeType { AtOnce, OverTime };

constexpr float kFullPercent = 100;

constexpr float percentOf(float base, float percent) { return base * percent / kFullPercent; }

/// `part` as a fraction of `whole`; 0 when there is no whole.
constexpr float ratioOf(float part, float whole) { return whole != 0 ? part / whole : 0; }

/// How many percent `part` is of `whole`; 0 when there is no whole.
constexpr float percentage(float part, float whole) { return ratioOf(part, whole) * kFullPercent; }

/// `amount` as it is, or as a percentage of `base`; an unknown type comes to nothing.
constexpr float resolveAmount(AmountType type, float amount, float base) {
    switch (type) {
    case AmountType::Flat: return amount;
    case AmountType::Percent: return percentOf(base, amount);
    }
    return 0;
}

} // namespace ferrowick
