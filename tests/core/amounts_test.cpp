/*
 * Checks addBounded with amounts and changes at the edges of their types, where a plain sum would
 * wrap.
 */
#include "core/math/amounts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace ferrowick {
namespace {

TEST(CoreAmounts, GainsAndLossesStopAtTheirBoundsInsteadOfWrapping) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
    // Two rows need care: the smallest value has no positive counterpart, so it cannot be negated,
    // and the last sum, -1, is right although it lies below zero.
    const struct {
        std::int64_t amount;
        std::int64_t change;
        std::int64_t most;
        std::int64_t result;
    } cases[] = {
        {5, 3, 100, 8},
        {5, -3, 100, 2},
        {5, -6, 100, 0},
        {98, 3, 100, 100},
        {kLargest - 1, kLargest, kLargest, kLargest},
        {1, kSmallest, kLargest, 0},
        // One that already stands beyond its bounds is never moved further out, nor pulled back by the other side.
        {150, 3, 100, 150},
        {150, -60, 100, 90},
        {-4, -3, 100, -4},
        {-4, 10, 100, 6},
        {kSmallest, kLargest, kLargest, -1},
    };
    for (const auto& row : cases)
        EXPECT_EQ(addBounded(row.amount, row.change, row.most), row.result) << row.amount << " + " << row.change;

    constexpr int kMostInt = std::numeric_limits<int>::max();
    // Without a third argument the bound is the largest value of the amount's own type, here int,
    // while the change keeps its 64 bits.
    EXPECT_EQ(addBounded(kMostInt - 1, kLargest), kMostInt);
    // Cut down to 32 bits this change would be 0 and leave 7.
    EXPECT_EQ(addBounded(7, std::int64_t{-1} << 40), 0);
}

} // namespace
} // namespace ferrowick
