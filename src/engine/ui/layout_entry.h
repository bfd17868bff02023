#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/json.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value in a layout file. Any question may be put to any entry: one that is missing or of
/// another kind answers with the fallback, so a damaged layout cannot do harm.
class LayoutEntry {
public:
    explicit LayoutEntry(JsonValue value) : value_(value) {}

    explicit operator bool() const { return value_.exists(); }

    LayoutEntry operator[](std::string_view key) const { return LayoutEntry(value_[key]); }
    /// An element of a list. A single value stands for every element.
    LayoutEntry at(unsigned index) const { return value_.isArray() ? LayoutEntry(value_.at(index)) : *this; }
    std::vector<LayoutEntry> elements() const;
    /// The names and values of a map, in file order.
    std::vector<std::pair<std::string_view, LayoutEntry>> members() const;

    std::string_view text(std::string_view fallback = {}) const { return value_.toString().value_or(fallback); }
    float number(float fallback = 0) const { return value_.asFloat(fallback); }
    bool flag(bool fallback = false) const { return value_.asBool(fallback); }
    Color color(Color fallback) const;
    Vec2 pair(Vec2 fallback) const;
    /// A pair of lengths, each a number or a share of `whole`: "50%", "100%-40".
    Vec2 lengths(Size whole) const;

private:
    float length(float whole) const;

    JsonValue value_;
};

} // namespace engine
