// A libFuzzer entry point. FERROWICK_READ names the reader of `OutsideInputs` that it feeds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"
#include "support/outside_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One save for the whole run, as making one takes far longer than reading an input. The log stays quiet, as
    // nearly every input is logged as malformed.
    static auto* const inputs = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        return new ferrowick::test::OutsideInputs();
    }();
    if (const auto broken = inputs->FERROWICK_READ({reinterpret_cast<const char*>(data), size})) {
        std::fprintf(stderr, "%s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
