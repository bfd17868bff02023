#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ferrowick {

/// A value for a placeholder, which remembers what it really is.
struct TextArgument {
    template <std::integral T>
    TextArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    TextArgument(T number) : value(static_cast<double>(number)) {}
    TextArgument(std::string_view text) : value(text) {}
    TextArgument(const std::string& text) : value(std::string_view(text)) {}
    TextArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string formatTextWith(std::string_view pattern, std::span<const TextArgument> arguments);

/// Fills the printf placeholders of a translated text, from left to right.
///
/// A translation cannot be trusted to match its arguments, so each is written as what it is: a text for "%d" stays
/// a text, a fraction for "%d" keeps its decimals. Flags, width and precision count where they suit the argument.
/// "%%" is a percent sign; a stray "%" and a placeholder without an argument stay as they are.
template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    return formatTextWith(pattern, std::array<TextArgument, sizeof...(arguments)>{TextArgument(arguments)...});
}

/// Wraps each "%g%%", "%g", "%d", "%s" and "%lld" of a text in a rich-text tag of the colour, such as "#3FDE93",
/// so that the values that `formatText` then fills in stand out.
std::string formatPropertiesXml(std::string_view pattern, std::string_view color);

} // namespace ferrowick
