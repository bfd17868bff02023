#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace ferrowick {

/// `amount` with `change` added, kept within 0 and `most`. Amounts that the player gains or pays stay in their range
/// this way instead of wrapping: a gain never lowers an amount, even one that already stands above `most`, and a loss
/// never raises one.
template <std::integral Amount>
constexpr Amount addBounded(Amount amount, std::int64_t change,
                            std::int64_t most = std::numeric_limits<Amount>::max()) {
    using Limits = std::numeric_limits<std::int64_t>;
    const std::int64_t current = amount;
    std::int64_t sum = 0;
    if (__builtin_add_overflow(current, change, &sum))
        sum = change > 0 ? Limits::max() : Limits::min();
    if (change >= 0)
        return current >= most ? amount : static_cast<Amount>(std::min(sum, most));
    return current <= 0 ? amount : static_cast<Amount>(std::max<std::int64_t>(sum, 0));
}

} // namespace ferrowick
