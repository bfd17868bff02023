/*
 * Draws random numbers from one generator that is built and seeded on first use. A script, while
 * set, answers the whole-number draws before the generator is asked, so they consume no bits.
 */
#include "engine/base/random.h"

#include <random>
#include <utility>

namespace engine::random {
namespace {

struct Source {
    std::mt19937 generator{std::random_device{}()};
    std::function<int(int, int)> script;
};

Source& source() {
    static Source instance;
    return instance;
}

} // namespace

void seed(std::uint32_t value) { source().generator.seed(value); }

std::uint32_t bits() { return static_cast<std::uint32_t>(source().generator()); }

int between(int low, int high) {
    if (low > high)
        std::swap(low, high);
    if (const auto& script = source().script)
        return script(low, high);
    // Counted in 64 bits because the full int range has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    // Scales instead of taking a remainder: from 1 to 6, bits of 0x80000000 give 6 / 2 = 3, so 4.
    return static_cast<int>(low + static_cast<std::int64_t>(bits() * count >> 32));
}

// A float holds 24 bits exactly; with more, the largest values would round up to 1.
float fraction() { return static_cast<float>(bits() >> 8) * 0x1p-24f; }

float real(float low, float high) { return low + (high - low) * fraction(); }

void setScript(std::function<int(int, int)> script) { source().script = std::move(script); }

} // namespace engine::random
