/*
 * Small helpers for the words in source files: trimming, splitting and checking colours.
 */
#include "content/data/words.h"

#include "core/text/strings.h"
#include "engine/base/color.h"

#include <fmt/format.h>

namespace ferrowick::content {

std::string_view trim(std::string_view text) {
    // The carriage return is included so that files with Windows line ends read the same. The line
    // feed is not.
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    // The qualified name is needed: a plain split would find this very function and call it
    // without end.
    std::vector<std::string> parts = ferrowick::split(text, separator, true);
    for (std::string& part : parts)
        part = std::string(trim(part));
    return parts;
}

void checkColor(const Yaml& value) {
    // The leading # is demanded apart from what the parser accepts.
    if (!value.text().starts_with('#') || !engine::Color::parse(value.text()))
        value.fail(fmt::format("'{}' is not a colour", value.text()), R"(write "#RRGGBB" or "#RRGGBBAA")");
}

} // namespace ferrowick::content
