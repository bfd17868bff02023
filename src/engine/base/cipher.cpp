/*
 * Turns bytes into Base64 text and back, and encrypts and decrypts them with XXTEA. The cipher
 * copies bytes into 32-bit words, changes these in place round by round, and copies them out
 * again. Decryption undoes the steps of encryption in exactly the reverse order, so both must
 * share `mix` and `roundsFor`.
 */
#include "engine/base/cipher.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its place in the alphabet, or to -1 if it has none.
constexpr auto kDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t digit = 0; digit < kAlphabet.size(); ++digit)
        values[static_cast<unsigned char>(kAlphabet[digit])] = static_cast<std::int8_t>(digit);
    return values;
}();

using Word = std::uint32_t;
using Words = std::vector<Word>;
static_assert(std::endian::native == std::endian::little, "words are copied to and from bytes as they lie in memory");

constexpr Word kDelta = 0x9E3779B9;
constexpr std::size_t kKeyWords = 4;

std::size_t wordsFor(std::size_t bytes) { return (bytes + sizeof(Word) - 1) / sizeof(Word); }

// Bytes beyond `count` words are dropped, and missing ones stay zero.
Words toWords(std::string_view bytes, std::size_t count) {
    Words words(count);
    bytes.copy(reinterpret_cast<char*>(words.data()), count * sizeof(Word));
    return words;
}

std::string toBytes(const Words& words, std::size_t length) {
    return {reinterpret_cast<const char*>(words.data()), length};
}

// Short data gets more rounds: 2 words take 32, 60 words take 6. `words` must not be empty.
Word roundsFor(const Words& words) { return static_cast<Word>(6 + 52 / words.size()); }

/// What a round adds to the word at `index`, worked out from its two neighbours.
Word mix(const Words& words, std::size_t index, Word sum, const Words& key) {
    const Word z = index == 0 ? words.back() : words[index - 1];
    const Word y = index + 1 == words.size() ? words.front() : words[index + 1];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(index ^ sum >> 2) & 3] ^ z));
}

} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    Word pending = 0;
    int pendingBits = 0;
    for (const char byte : bytes) {
        pending = pending << 8 | static_cast<unsigned char>(byte);
        for (pendingBits += 8; pendingBits >= 6; pendingBits -= 6)
            text += kAlphabet[pending >> (pendingBits - 6) & 63];
    }
    // Left-over bits are filled up with zeros: the byte 77 gives the digits 19 and 16, "TQ", which
    // is then padded to "TQ==".
    if (pendingBits > 0)
        text += kAlphabet[pending << (6 - pendingBits) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::string decodeBase64(std::string_view text) {
    std::string bytes;
    Word pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        const std::int8_t digit = kDigitValues[static_cast<unsigned char>(character)];
        if (digit < 0)
            continue;
        pending = pending << 6 | static_cast<Word>(digit);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            // The cast keeps the lowest 8 bits, so digits already used up do no harm.
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    return bytes;
}

std::string encryptXxtea(std::string_view bytes, std::string_view key) {
    if (bytes.empty())
        return {};
    const Words keyWords = toWords(key, kKeyWords);
    // Five bytes take two words plus the length word, so 12 bytes come out.
    Words words = toWords(bytes, wordsFor(bytes.size()) + 1);
    words.back() = static_cast<Word>(bytes.size());

    for (Word round = 1; round <= roundsFor(words); ++round)
        for (std::size_t index = 0; index < words.size(); ++index)
            words[index] += mix(words, index, round * kDelta, keyWords);
    return toBytes(words, words.size() * sizeof(Word));
}

std::optional<std::string> decryptXxtea(std::string_view bytes, std::string_view key) {
    const Words keyWords = toWords(key, kKeyWords);
    Words words = toWords(bytes, wordsFor(bytes.size()));
    if (words.size() < 2)
        return std::nullopt;

    // The sum is a product that wraps at 32 bits, so the last round's is known at once.
    for (Word round = roundsFor(words); round > 0; --round)
        for (std::size_t index = words.size(); index-- > 0;)
            words[index] -= mix(words, index, round * kDelta, keyWords);

    const std::size_t length = words.back();
    // This also keeps `toBytes` inside the words: with three words only lengths 5 to 8 pass.
    if (wordsFor(length) != words.size() - 1)
        return std::nullopt;
    return toBytes(words, length);
}

} // namespace engine
