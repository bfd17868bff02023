/*
 * Pins down helpers of the engine's base: encoding and encryption, warnings that are not repeated,
 * seeded random numbers, property lists, the key-value store and the object arena. The tests
 * before the arena's compare results with fixed values. The arena tests mostly look at addresses
 * instead: which block comes back after a release, which blocks touch and on what boundary they
 * start. Arena state outlives a test, so blocks left free by one can reach the next, and each test
 * gives back what it took.
 */
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/cipher.h"
#include "engine/base/files.h"
#include "engine/base/key_value_store.h"
#include "engine/base/log.h"
#include "engine/base/object_arena.h"
#include "engine/base/random.h"
#include "engine/base/value.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using ferrowick::test::CapturedLog;
using ferrowick::test::TemporaryFolder;

TEST(EngineCipher, Base64FollowsTheStandardAndSkipsForeignCharacters) {
    // Inputs of one, two and three bytes cover the three endings: two padding signs, one and none.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // Braces, quotes and a line break in the middle of the text are passed over, so the two groups
    // join as if nothing stood between them.
    EXPECT_EQ(decodeBase64("{Zm9v\n\"YmFy\"}"), "foobar");
}

TEST(EngineCipher, XxteaOpensOnlyWithItsKey) {
    // The sealed size is the text rounded up to four-byte words plus one more word: five bytes
    // take 8, and 4 more make 12. Four bytes fill their word exactly and still gain the extra one,
    // which gives 8.
    const std::pair<std::string, std::size_t> cases[] = {{"a", 8}, {"abcd", 8}, {"abcde", 12}};
    for (const auto& [plain, size] : cases) {
        const std::string sealed = encryptXxtea(plain, "key");
        EXPECT_EQ(sealed.size(), size);
        EXPECT_EQ(decryptXxtea(sealed, "key"), plain);
        // A wrong key must give no value at all, not garbage that a caller could take for the
        // text.
        EXPECT_EQ(decryptXxtea(sealed, "other"), std::nullopt);
    }
    // Three bytes are not a whole number of four-byte words, so this input is refused before any
    // question of keys.
    EXPECT_EQ(decryptXxtea("abc", "key"), std::nullopt);
}

TEST(EngineLog, AWarningIsWrittenOnceUntilTheSinkChanges) {
    // Longer than a string keeps in itself, so that a line that is kept must be a copy of its own.
    const std::string prefab(40, 'p');
    {
        const CapturedLog log;
        // The two messages take turns, so remembering only the last line would let all six
        // through. Both must stay remembered for as long as the sink does.
        for (int round = 0; round < 3; ++round) {
            warn("{}: no room for another object", prefab);
            warn("{}: no such prefab", prefab);
        }
        EXPECT_EQ(log.warnings(),
                  (std::vector<std::string>{prefab + ": no room for another object", prefab + ": no such prefab"}));
    }
    // The first capture ended with its block. Installing this one clears what was remembered, so a
    // text already written there is written once more.
    const CapturedLog again;
    warn("{}: no such prefab", prefab);
    EXPECT_EQ(again.warnings(), std::vector<std::string>{prefab + ": no such prefab"});
}

TEST(EngineRandom, RangesIncludeBothEndsAndASeedRepeats) {
    random::seed(5489);
    EXPECT_EQ(random::bits(), 3499211612u);

    std::set<int> seen;
    // The bounds are given in the wrong order on purpose and must still mean -1 to 1. With 200
    // rolls over three values, missing one by chance is practically impossible, and the fixed seed
    // makes the result repeat.
    for (int roll = 0; roll < 200; ++roll)
        seen.insert(random::between(1, -1));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));

    random::seed(5489);
    // The full range has 2^32 values, a count that does not fit in 32 bits. The expected number is
    // the first raw draw added to the lower bound: 3499211612 - 2147483648 = 1351727964.
    EXPECT_EQ(random::between(INT_MIN, INT_MAX), 1351727964);
}

TEST(EngineValue, PropertyListsKeepTheirValuesAndBadOnesReadAsNothing) {
    // The list mixes an integer, a fraction and a text whose "<" has to be escaped in the XML and
    // restored on reading.
    const Value read = parsePropertyList(writePropertyList(ValueMap{{"list", ValueList{1, 2.5, "a<b"}}, {"on", true}}));
    ASSERT_EQ(read["list"].asList().size(), 3u);
    EXPECT_EQ(read["list"].asList()[1].asFloat(), 2.5f);
    EXPECT_EQ(read["list"].asList()[2].asString(), "a<b");
    EXPECT_TRUE(read["on"].asBool());
    // Looking up a missing key gives a value that can itself be indexed, so a whole chain of
    // lookups ends in 0 without a check at each step.
    EXPECT_EQ(read["absent"]["deeper"].asInt(), 0);
    EXPECT_TRUE(parsePropertyList("<plist><dict>").isNull());
}

TEST(EngineFiles, TheStoreTakesAnyKeyAndReportsAFailedWrite) {
    const TemporaryFolder folder;
    ASSERT_TRUE(files::setWritableFolder(folder.path() / "saves"));
    // The length is passed because the key contains a zero byte; without it the string would end
    // there, after 9 of its 11 characters. The other characters would be awkward in a path or in
    // markup.
    const std::string key("../<a b>\n\0&", 11);

    // The default differs from the value stored next, so the later read can return false only if
    // it found the entry.
    EXPECT_TRUE(store::getBool(key, true));
    EXPECT_TRUE(store::setBool(key, false));
    // An empty key is valid, and a text of nothing but spaces must come back untrimmed.
    EXPECT_TRUE(store::setString("", "  "));
    EXPECT_FALSE(store::getBool(key, true));
    EXPECT_EQ(store::getString(""), "  ");

    // With its folder gone the store has nowhere to write, and the setter must say so through its
    // result.
    std::filesystem::remove_all(folder.path() / "saves");
    EXPECT_FALSE(store::setBool(key, true));
}

TEST(EngineObjectArena, BlocksOfEverySizeStayApartAndAligned) {
    // Sizes on both sides of each 16-byte step, up to beyond the largest block the arena carves.
    struct Block {
        std::size_t size;
        std::byte* bytes;
    };
    std::vector<Block> blocks;
    // A step of 7 is shorter than 16, so no 16-byte step is passed over.
    for (std::size_t size = 1; size <= 2100; size += 7) {
        auto* bytes = static_cast<std::byte*>(object_arena::allocate(size, alignof(std::max_align_t)));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::max_align_t), 0U) << size;
        // The fill depends on the size. Two blocks share a byte only when their sizes differ by 7
        // * 251 = 1757, as 1 and 1758 do, so a write that strays into a block of a nearby size
        // shows up in the count below.
        std::fill_n(bytes, size, std::byte(size % 251));
        blocks.push_back({size, bytes});
    }
    // Every second block is given back, taken again and refilled, while those between keep their
    // first fill. That exposes a release or a reuse that writes outside its own block. The size
    // and alignment passed must match those of the allocation.
    for (std::size_t freed = 0; freed < blocks.size(); freed += 2) {
        object_arena::deallocate(blocks[freed].bytes, blocks[freed].size, alignof(std::max_align_t));
        blocks[freed].bytes =
            static_cast<std::byte*>(object_arena::allocate(blocks[freed].size, alignof(std::max_align_t)));
        std::fill_n(blocks[freed].bytes, blocks[freed].size, std::byte(blocks[freed].size % 251));
    }
    for (const Block& block : blocks) {
        EXPECT_EQ(std::count(block.bytes, block.bytes + block.size, std::byte(block.size % 251)),
                  static_cast<std::ptrdiff_t>(block.size))
            << block.size;
        object_arena::deallocate(block.bytes, block.size, alignof(std::max_align_t));
    }
}

/// Where the arena places blocks. The sanitizer build serves every block from the general heap, which places them as it
/// likes.
class EngineArenaPlacement : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // Skipping in SetUp() keeps the test body from running at all.
        GTEST_SKIP() << "the general heap serves every block in this build";
#endif
    }

    // No kind is named here, so these blocks are grouped by size alone.
    static void* take(std::size_t size) { return object_arena::allocate(size, alignof(std::max_align_t)); }
    static void giveBack(void* block, std::size_t size) {
        object_arena::deallocate(block, size, alignof(std::max_align_t));
    }
    // The blocks are listed in the order the arena handed them out, which the tests compare with
    // the order of addresses.
    static std::vector<void*> takeMany(std::size_t size, std::size_t count) {
        std::vector<void*> blocks(count);
        for (void*& block : blocks)
            block = take(size);
        return blocks;
    }
    static void giveAllBack(const std::vector<void*>& blocks, std::size_t size) {
        for (void* block : blocks)
            giveBack(block, size);
    }
};

TEST_F(EngineArenaPlacement, FreedBlocksComeBackLowestAddressFirst) {
    // Enough blocks of one size that their free bits span several words of every level but the top one.
    constexpr std::size_t kSize = 48;
    constexpr std::size_t kCount = 5000;
    const std::vector<void*> blocks = takeMany(kSize, kCount);
    std::vector<void*> freed;
    // The multiplication scatters the picks over the whole range: with a 64-bit size_t, index 7
    // gives 18581050327, which leaves 327 after division by 5000, so block 327 follows block 0.
    for (std::size_t index = 0; index < kCount; index += 7)
        freed.push_back(blocks[(index * 2654435761U) % kCount]);
    std::ranges::sort(freed);
    // A block picked twice would also be given back twice, so repeats are dropped. Sorting first
    // puts them side by side, as std::unique needs, and yields the expected order of return.
    freed.erase(std::unique(freed.begin(), freed.end()), freed.end());
    std::vector<void*> shuffled = freed;
    // Giving back in nearly falling order, with one pair exchanged, makes sure that the rising
    // order seen below comes from the arena and not from the order of release.
    std::ranges::reverse(shuffled);
    std::swap(shuffled.front(), shuffled[shuffled.size() / 2]);
    giveAllBack(shuffled, kSize);

    // Lowest first, and one given back below those still free comes out before them.
    const std::size_t half = freed.size() / 2;
    EXPECT_EQ(takeMany(kSize, half), std::vector(freed.begin(), freed.begin() + half));
    giveBack(freed.front(), kSize);
    EXPECT_EQ(take(kSize), freed.front());
    EXPECT_EQ(takeMany(kSize, freed.size() - half), std::vector(freed.begin() + half, freed.end()));
    // With the freed ones gone, fresh space follows the highest block.
    void* const fresh = take(kSize);
    EXPECT_GT(fresh, *std::ranges::max_element(blocks));
    giveBack(fresh, kSize);
    // Every freed block has been taken again by now, so each of the 5000 is given back exactly
    // once.
    giveAllBack(blocks, kSize);
}

TEST_F(EngineArenaPlacement, FreshBlocksOfOneSizeLieTogether) {
    // Two sizes made in turn, as an object and its first component are. Blocks that earlier tests left free come back
    // first and may lie anywhere, so most neighbours, not all, must touch.
    constexpr std::size_t kSize = 1600;
    constexpr std::size_t kOtherSize = 112;
    constexpr std::size_t kCount = 64;
    std::vector<void*> blocks;
    std::vector<void*> others;
    for (std::size_t count = 0; count < kCount; ++count) {
        blocks.push_back(take(kSize));
        others.push_back(take(kOtherSize));
    }
    std::ranges::sort(blocks);
    std::size_t touching = 0;
    // After sorting, two blocks touch when their addresses differ by exactly one block size. The
    // 64 blocks form 63 neighbouring pairs, of which 32 must touch.
    for (std::size_t index = 1; index < blocks.size(); ++index)
        touching += static_cast<std::byte*>(blocks[index]) - static_cast<std::byte*>(blocks[index - 1]) ==
                            static_cast<std::ptrdiff_t>(kSize)
                        ? 1
                        : 0;
    EXPECT_GE(touching, kCount / 2);
    giveAllBack(blocks, kSize);
    giveAllBack(others, kOtherSize);
}

TEST_F(EngineArenaPlacement, BlocksOfWholeLinesStartOnALineAndLieTogether) {
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kSize = 3 * kLine;
    constexpr std::size_t kCount = 8;
    const object_arena::Kind kind = object_arena::newKind();
    // In the group shared by size, blocks freed by others could turn up, and the exact spacing
    // checked below would not have to hold.
    ASSERT_NE(kind, object_arena::kBySize);
    std::vector<void*> blocks;
    for (std::size_t count = 0; count < kCount; ++count)
        blocks.push_back(object_arena::allocate(kSize, kLine, kind));
    for (std::size_t index = 0; index < kCount; ++index)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[index]) % kLine, 0U) << index;
    // A new kind has no freed blocks to reuse, so here every neighbour must touch, in the order of
    // allocation and without sorting.
    for (std::size_t index = 1; index < kCount; ++index)
        EXPECT_EQ(static_cast<std::byte*>(blocks[index]) - static_cast<std::byte*>(blocks[index - 1]),
                  static_cast<std::ptrdiff_t>(kSize))
            << index;
    // Blocks of the size grouped by size alone start on a line too, whatever alignment they are asked for with.
    void* const bySize = take(kSize);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bySize) % kLine, 0U);
    giveBack(bySize, kSize);
    for (void* block : blocks)
        object_arena::deallocate(block, kSize, kLine, kind);
}

TEST_F(EngineArenaPlacement, KindsOfOneSizeKeepToRunsOfTheirOwn) {
    // Two classes of one size made in turn, as the components of one object are, and blocks of that size grouped by
    // size alone, which earlier tests left free.
    constexpr std::size_t kSize = 112;
    constexpr std::size_t kCount = 64;
    constexpr std::size_t kAlignment = alignof(std::max_align_t);
    const object_arena::Kind kind = object_arena::newKind();
    const object_arena::Kind otherKind = object_arena::newKind();
    ASSERT_NE(kind, object_arena::kBySize);
    ASSERT_NE(otherKind, object_arena::kBySize);
    ASSERT_NE(kind, otherKind);
    std::vector<void*> blocks;
    std::vector<void*> others;
    // Taking turns is the point: if both kinds drew from one run, a block of the other kind would
    // lie between any two of these, and the distance would be 224 instead of 112.
    for (std::size_t count = 0; count < kCount; ++count) {
        blocks.push_back(object_arena::allocate(kSize, kAlignment, kind));
        others.push_back(object_arena::allocate(kSize, kAlignment, otherKind));
    }
    for (std::size_t index = 1; index < kCount; ++index)
        EXPECT_EQ(static_cast<std::byte*>(blocks[index]) - static_cast<std::byte*>(blocks[index - 1]),
                  static_cast<std::ptrdiff_t>(kSize))
            << index;

    // A freed block comes back to its own kind only.
    void* const freed = blocks[kCount / 2];
    // The two requests that follow come first and could both use the freed block by size. They
    // must pass it by, so that the third, of the right kind, gets it back.
    object_arena::deallocate(freed, kSize, kAlignment, kind);
    void* const bySize = take(kSize);
    void* const ofOtherKind = object_arena::allocate(kSize, kAlignment, otherKind);
    EXPECT_NE(bySize, freed);
    EXPECT_NE(ofOtherKind, freed);
    blocks[kCount / 2] = object_arena::allocate(kSize, kAlignment, kind);
    EXPECT_EQ(blocks[kCount / 2], freed);

    // Each block goes back under the kind it was taken with.
    giveBack(bySize, kSize);
    object_arena::deallocate(ofOtherKind, kSize, kAlignment, otherKind);
    for (std::size_t index = 0; index < kCount; ++index) {
        object_arena::deallocate(blocks[index], kSize, kAlignment, kind);
        object_arena::deallocate(others[index], kSize, kAlignment, otherKind);
    }
}

} // namespace
} // namespace engine
