/*
 * Cuts, edits and recases byte strings without regard to the locale, both case functions being one
 * shift of the alphabet in opposite directions.
 */
#include "core/text/strings.h"

namespace ferrowick {
namespace {

std::string shiftAlphabet(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // The range is the 26 letters from `fromA` on: 'c' is 2 past 'a' and becomes 'A' + 2,
        // which is 'C'.
        if (letter >= fromA && letter <= fromA + ('z' - 'a'))
            letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view delimiter, bool keepEmpty) {
    if (delimiter.empty())
        return {std::string(text)};
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(delimiter);
        // Without a further delimiter `end` is npos and the piece is all the rest. "a,,b" gives
        // "a", "" and "b", or only "a" and "b" without `keepEmpty`.
        if (const std::string_view piece = text.substr(0, end); keepEmpty || !piece.empty())
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + delimiter.size());
    }
}

bool replace(std::string& text, std::string_view search, std::string_view replacement) {
    const std::size_t position = text.find(search);
    if (position == std::string::npos)
        return false;
    text.replace(position, search.size(), replacement);
    return true;
}

std::string toUpper(std::string_view text) { return shiftAlphabet(text, 'a', 'A'); }

std::string toLower(std::string_view text) { return shiftAlphabet(text, 'A', 'a'); }

} // namespace ferrowick
