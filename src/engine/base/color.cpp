/*
 * Reads six or eight hex digits as one number, refusing other lengths and stray characters.
 */
#include "engine/base/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    const bool hasAlpha = text.size() == 8;
    if (!hasAlpha && text.size() != 6)
        return std::nullopt;

    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, digits, 16).ptr != end)
        return std::nullopt;
    // For "11223380" the shift leaves 0x112233, and the low byte 0x80 becomes the alpha.
    return hasAlpha ? hex(digits >> 8).withAlpha(static_cast<std::uint8_t>(digits)) : hex(digits);
}

} // namespace engine
