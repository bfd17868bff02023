/*
 * Fills placeholders by the kind of the argument rather than by the letter in the text alone.
 * `formatTextWith` walks the pattern, has `readPlaceholder` split each candidate, and lets the
 * `fill` overload for the argument's type choose a conversion that fits. `formatPropertiesXml`
 * only wraps placeholders and leaves them unfilled, so it has to run before `formatText`.
 */
#include "core/text/format_text.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <optional>

namespace ferrowick {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWholeConversions = "diuxX";
constexpr std::string_view kDecimalConversions = "fFeEgG";

/// Widths and precisions have at most this many digits, which bounds the result.
constexpr std::size_t kMaxDigits = 2;

bool isOneOf(char letter, std::string_view letters) { return letters.find(letter) != std::string_view::npos; }

struct Placeholder {
    std::string_view layout;    ///< The "%", the flags and the width.
    std::string_view precision; ///< With its point, or empty.
    char conversion = 0;
    std::size_t length = 0;
};

/// Reads the placeholder at the start of the text. A blank is no flag here: "50% damage" is prose.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    std::size_t end = 1;
    const auto skip = [&](std::string_view letters, std::size_t limit) {
        const std::size_t begin = end;
        while (end < text.size() && end - begin < limit && isOneOf(text[end], letters))
            ++end;
        return end > begin;
    };

    Placeholder placeholder;
    skip("+-0#", text.size());
    // A third digit is not taken: in "%100d" the last 0 is no conversion, so the text stays as it
    // is.
    skip(kDigits, kMaxDigits);
    placeholder.layout = text.substr(0, end);
    if (skip(".", 1))
        skip(kDigits, kMaxDigits);
    // "%05.2f" splits into "%05", ".2" and "f", with a length of 6.
    placeholder.precision = text.substr(placeholder.layout.size(), end - placeholder.layout.size());
    // Length modifiers count towards the length but are not kept, as printing goes by the
    // argument's own type.
    skip("lhz", 2);
    if (!skip(kWholeConversions, 1) && !skip(kDecimalConversions, 1) && !skip("s", 1))
        return std::nullopt;
    placeholder.conversion = text[end - 1];
    placeholder.length = end;
    return placeholder;
}

template <class T>
std::string print(std::string_view layout, std::string_view precision, char conversion, T value) {
    return fmt::sprintf(fmt::format("{}{}{}", layout, precision, conversion), value);
}

std::string fill(const Placeholder& slot, double number) {
    if (isOneOf(slot.conversion, kDecimalConversions))
        return print(slot.layout, slot.precision, slot.conversion, number);
    // A fraction of 1.5 for "%d" or "%s" reads "1.5"; the precision is dropped.
    return print(slot.layout, "", 'g', number);
}

std::string fill(const Placeholder& slot, std::int64_t number) {
    if (isOneOf(slot.conversion, kWholeConversions))
        return print(slot.layout, slot.precision, slot.conversion, number);
    // With "%.1f" the number 3 reads "3.0"; for "s" or "g" it stays a plain "3".
    if (slot.conversion == 'f')
        return fill(slot, static_cast<double>(number));
    return print(slot.layout, "", 'd', number);
}

std::string fill(const Placeholder&, std::string_view text) { return std::string(text); }

} // namespace

std::string formatTextWith(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string result;
    auto next = arguments.begin();
    while (!pattern.empty()) {
        const auto slot = pattern.front() == '%' && next != arguments.end() ? readPlaceholder(pattern) : std::nullopt;
        if (slot) {
            // Only a placeholder that was read uses up an argument. The filled text is not scanned
            // again, so a "%d" inside an argument stays.
            result += std::visit([&slot](auto value) { return fill(*slot, value); }, next++->value);
            pattern.remove_prefix(slot->length);
        } else {
            result += pattern.front();
            // "%%" is no placeholder, so it gives one sign and is skipped as a pair: "%d%%" with 5
            // reads "5%".
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

std::string formatPropertiesXml(std::string_view pattern, std::string_view color) {
    // The first match wins, so "%g%%" must precede "%g", or the percent sign would be left outside
    // the tag.
    static constexpr std::array<std::string_view, 5> kColored = {"%g%%", "%g", "%d", "%s", "%lld"};
    std::string result;
    while (!pattern.empty()) {
        const auto found = std::ranges::find_if(kColored, [pattern](auto slot) { return pattern.starts_with(slot); });
        if (found == kColored.end()) {
            result += pattern.front();
            pattern.remove_prefix(1);
        } else {
            result += fmt::format("<font color = '{}'>{}</font>", color, *found);
            pattern.remove_prefix(found->size());
        }
    }
    return result;
}

} // namespace ferrowick
