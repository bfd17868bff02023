#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <rapidjson/fwd.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value in a layout file. Any question may be put to any entry: one that is missing or of
/// another kind answers with the fallback, so a damaged layout cannot do harm.
class LayoutEntry {
public:
    explicit LayoutEntry(const rapidjson::Value* value = nullptr) : value_(value) {}

    explicit operator bool() const { return value_ != nullptr; }

    LayoutEntry operator[](std::string_view key) const;
    /// An element of a list. A single value stands for every element.
    LayoutEntry at(unsigned index) const;
    std::vector<LayoutEntry> elements() const;
    /// The names and values of a map, in file order.
    std::vector<std::pair<std::string_view, LayoutEntry>> members() const;

    std::string_view text(std::string_view fallback = {}) const;
    float number(float fallback = 0) const;
    bool flag(bool fallback = false) const;
    Color color(Color fallback) const;
    Vec2 pair(Vec2 fallback) const;
    /// A pair of lengths, each a number or a share of `whole`: "50%", "100%-40".
    Vec2 lengths(Size whole) const;

private:
    float length(float whole) const;

    const rapidjson::Value* value_;
};

} // namespace engine
