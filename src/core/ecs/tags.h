#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ferrowick {

/// What an object is, as far as rules and target filters care. Prefabs hold these numbers.
enum class Tag {
    Archer = 1,
    PlayerUnit = 2, ///< Its active skills cost energy and are auto-played.
    Summon = 3,
    Robot = 4,
    BattleOnly = 5, ///< Swept away when the battle ends.
    Boss = 6,
    Hero = 7,
    Monster = 8,
    Ground = 9,
    Flying = 10,
    Doublable = 11, ///< A summon that a doubling buff creates twice.
    Pet = 12,
    Projectile = 14,
    Unmarked = 15, ///< Shows no hit effects or status marks and is never teleported.
    PickUp = 17,   ///< Loot that auto-play collects.
};

inline constexpr std::size_t kMaxTags = 200;

/// One bit for each tag number.
using TagSet = std::bitset<kMaxTags>;

TagSet tagSetOf(std::initializer_list<Tag> tags);

/// The set whose bit i is bit i of the pattern: 512 is tag 9.
TagSet intToBitset(int pattern);

/// A list of tag combinations, as components hold them to choose targets. An object matches the list when it
/// carries every tag of at least one entry. In data each entry is a bit pattern.
class TagMasks {
public:
    TagMasks() = default;
    explicit TagMasks(std::vector<int> patterns);

    /// One entry for each tag: matches whatever carries any of them.
    static TagMasks anyOf(std::initializer_list<Tag> tags);

    const std::vector<int>& getPatterns() const { return patterns_; }
    const std::vector<TagSet>& getMasks() const { return masks_; }
    bool empty() const { return masks_.empty(); }

    /// False for an empty list, which suits lists of exclusions.
    bool matches(const TagSet& tags) const {
        // Every entry is a pattern of 32 bits, so only the first 32 tags decide; target filters ask this for every
        // candidate, which is why it is one word wide and inline.
        const auto carried = static_cast<std::uint32_t>((tags & kPatternTags).to_ulong());
        return std::ranges::any_of(patterns_, [carried](int pattern) {
            const auto wanted = static_cast<std::uint32_t>(pattern);
            return (carried & wanted) == wanted;
        });
    }

    /// Like `matches`, but an empty list lets everything through.
    bool admits(const TagSet& tags) const { return empty() || matches(tags); }

private:
    /// The tags that a pattern can name.
    static constexpr TagSet kPatternTags{0xFFFF'FFFFULL};

    std::vector<int> patterns_;
    std::vector<TagSet> masks_;
};

} // namespace ferrowick
