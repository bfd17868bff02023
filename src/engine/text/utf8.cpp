/*
 * Converts between UTF-8 and whole characters, and makes capitals from a table of letter ranges.
 * Decoding does not fail: where no valid sequence starts, a single byte becomes the replacement
 * character and reading resumes at the next byte. Capitals are made by decoding, mapping each
 * character and encoding again, so invalid bytes come out as encoded replacement characters.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr unsigned kTailBits = 6;
constexpr unsigned kTailMask = 0x3F;
constexpr unsigned kTailMark = 0x80;
/// The first character that needs two, three and four bytes.
constexpr std::array<char32_t, 3> kFirstOfLength{0x80, 0x800, 0x10000};
// Indexed by the number of bytes that follow the lead byte.
constexpr std::array<unsigned, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};

/// Small letters from `first` to `last`, every `step`-th one, whose capital lies `distance` before them.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t step;
    char32_t distance;
};

// Ranges of step 2 cover alphabets in which capital and small letter alternate. They are cut where
// the small letters change between odd and even codes: ā is U+0101, ĺ U+013A, ŋ U+014B and ź
// U+017A. The gap between ö and ø leaves out the division sign.
constexpr std::array<CaseRange, 12> kCaseRanges{{
    {U'a', U'z', 1, 32},
    {U'à', U'ö', 1, 32},
    {U'ø', U'þ', 1, 32},
    {U'ā', U'į', 2, 1},
    {U'ĺ', U'ň', 2, 1},
    {U'ŋ', U'ŷ', 2, 1},
    {U'ź', U'ž', 2, 1},
    {U'ơ', U'ơ', 1, 1},
    {U'ư', U'ư', 1, 1},
    {U'а', U'я', 1, 32},
    {U'ѐ', U'џ', 1, 80},
    {U'ạ', U'ỹ', 2, 1},
}};

char32_t capitalOf(char32_t letter) {
    for (const auto& range : kCaseRanges)
        if (letter >= range.first && letter <= range.last && (letter - range.first) % range.step == 0)
            return letter - range.distance;
    return letter;
}

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length of the sequence, and none mean a
    // single byte.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    const size_t tails = length - 1;
    // Catches a tail byte without a lead, a lead that promises too many bytes, and a sequence cut
    // off by the end of the text.
    if (tails == 0 || tails > kFirstOfLength.size() || tails > text.size())
        return kReplacement;

    // The mask drops the length bits. For é, bytes C3 A9, it is 0x1F and leaves 3; the tail then
    // makes 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (kTailMask >> tails);
    for (const char tail : text.substr(0, tails)) {
        const auto byte = static_cast<unsigned char>(tail);
        if ((byte & ~kTailMask) != kTailMark)
            return kReplacement;
        character = character << kTailBits | (byte & kTailMask);
    }
    // Refuses characters written longer than necessary, such as C0 80 for 0.
    if (character < kFirstOfLength[tails - 1] || character > kLastCharacter)
        return kReplacement;
    // The tails are removed only now, so that after a failure they are read again on their own.
    text.remove_prefix(tails);
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        unsigned tails = 0;
        while (tails < kFirstOfLength.size() && character >= kFirstOfLength[tails])
            ++tails;
        // The lead byte takes the topmost bits and the loop adds six at a time: 0xE9 gives C3,
        // then A9.
        text += static_cast<char>(kLeadMarks[tails] | character >> (tails * kTailBits));
        while (tails-- > 0)
            text += static_cast<char>(kTailMark | (character >> (tails * kTailBits) & kTailMask));
    }
    return text;
}

std::string toCapitals(std::string_view text) {
    std::u32string capitals;
    for (const char32_t letter : decodeUtf8(text)) {
        // One letter becomes two here, which the table of distances cannot express.
        if (letter == U'ß')
            capitals += U"SS";
        else
            capitals += capitalOf(letter);
    }
    return encodeUtf8(capitals);
}

} // namespace engine
