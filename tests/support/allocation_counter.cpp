/*
 * Replaces the global `new` and `delete` with versions on top of malloc that count calls per
 * thread; under the address sanitizer they are left out and the count is empty.
 */
#include "support/allocation_counter.h"

#ifdef __SANITIZE_ADDRESS__

std::optional<std::size_t> ferrowick::test::allocationCount() { return std::nullopt; }

#else

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

std::optional<std::size_t> ferrowick::test::allocationCount() { return allocations; }

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a request for zero bytes with null, which would pass for a failure here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
