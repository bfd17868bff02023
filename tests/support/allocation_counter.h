#pragma once

#include <cstddef>
#include <optional>

namespace ferrowick::test {

/// How often this thread has called `new` so far. Empty under the address sanitizer, which owns the allocator.
std::optional<std::size_t> allocationCount();

} // namespace ferrowick::test
