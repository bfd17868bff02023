/*
 * Reads lists, maps, colours and lengths out of layout values. A length with a percent sign is a
 * share of the whole plus an optional offset; without one it is a plain number.
 */
#include "engine/ui/layout_entry.h"

#include <charconv>

namespace engine {
namespace {

constexpr float kWholePercent = 100;

float leadingNumber(std::string_view text) {
    // from_chars accepts a minus but no plus. Where it finds no number, the 0 below stays.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

std::vector<LayoutEntry> LayoutEntry::elements() const {
    std::vector<LayoutEntry> elements;
    for (const JsonValue element : value_)
        elements.emplace_back(element);
    return elements;
}

std::vector<std::pair<std::string_view, LayoutEntry>> LayoutEntry::members() const {
    const auto members = value_.members();
    return {members.begin(), members.end()};
}

Color LayoutEntry::color(Color fallback) const { return Color::parse(text()).value_or(fallback); }

Vec2 LayoutEntry::pair(Vec2 fallback) const { return {at(0).number(fallback.x), at(1).number(fallback.y)}; }

Vec2 LayoutEntry::lengths(Size whole) const { return {at(0).length(whole.width), at(1).length(whole.height)}; }

float LayoutEntry::length(float whole) const {
    const std::string_view formula = text();
    const size_t percentSign = formula.find('%');
    if (percentSign == std::string_view::npos)
        return number();
    // "100%-40" of 400 gives 400 - 40 = 360. With nothing after the sign the offset is 0.
    return whole * leadingNumber(formula) / kWholePercent + leadingNumber(formula.substr(percentSign + 1));
}

} // namespace engine
