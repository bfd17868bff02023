#pragma once

#include "engine/base/random.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace ferrowick {

/// One element of a list, which must not be empty, each as likely as any other.
template <class List>
const auto& pickOne(const List& list) {
    return list[static_cast<std::size_t>(engine::random::between(0, static_cast<int>(list.size()) - 1))];
}

/// One element of a list, each as likely as its weight is among `outOf`, which by default is the sum of the weights.
/// Null when the roll lies beyond them all, or there is nothing to roll for.
template <class List, class Weight>
const typename List::value_type* pickByWeight(const List& list, Weight weightOf, std::optional<int> outOf = {}) {
    int total = 0;
    for (const auto& element : list)
        total += std::invoke(weightOf, element);
    total = outOf.value_or(total);
    if (total < 1)
        return nullptr;

    int roll = engine::random::between(1, total);
    for (const auto& element : list) {
        roll -= std::invoke(weightOf, element);
        if (roll <= 0)
            return &element;
    }
    return nullptr;
}

} // namespace ferrowick
