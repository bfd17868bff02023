#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ferrowick::content {

/// A running fingerprint of whatever an output is made from. The order of the additions counts.
class Hash {
public:
    Hash& add(std::string_view bytes) { return mix(std::hash<std::string_view>{}(bytes)); }
    Hash& add(Hash other) { return mix(other.value_); }

    std::string text() const { return std::to_string(value_); }

    bool operator==(const Hash&) const = default;

private:
    Hash& mix(std::uint64_t part) {
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
        constexpr int kHalfWidth = 32;
        value_ = (value_ ^ part) * kSpread;
        value_ ^= value_ >> kHalfWidth;
        return *this;
    }

    std::uint64_t value_ = 1;
};

} // namespace ferrowick::content
