#pragma once

#include "engine/base/random.h"

#include <cstddef>

namespace ferrowick {

/// One element of a list, which must not be empty, each as likely as any other.
template <class List>
const auto& pickOne(const List& list) {
    return list[static_cast<std::size_t>(engine::random::between(0, static_cast<int>(list.size()) - 1))];
}

} // namespace ferrowick
