/*
 * Turns tags and int patterns into bitsets; a filter keeps each pattern and its mask at the same
 * index.
 */
#include "core/ecs/tags.h"

#include <cstdint>
#include <utility>

namespace ferrowick {

TagSet tagSetOf(std::initializer_list<Tag> tags) {
    TagSet set;
    for (const Tag tag : tags)
        set.set(static_cast<std::size_t>(tag));
    return set;
}

// The unsigned cast prevents sign extension: -1 sets bits 0 to 31, not 0 to 63.
TagSet intToBitset(int pattern) { return TagSet(static_cast<std::uint32_t>(pattern)); }

TagMasks::TagMasks(std::vector<int> patterns) : patterns_(std::move(patterns)) {
    masks_.reserve(patterns_.size());
    for (const int pattern : patterns_)
        masks_.push_back(intToBitset(pattern));
}

TagMasks TagMasks::anyOf(std::initializer_list<Tag> tags) {
    std::vector<int> patterns;
    // Archer and Boss become two entries, 2 and 64; a single 66 would demand both.
    for (const Tag tag : tags)
        patterns.push_back(1 << static_cast<int>(tag));
    return TagMasks(std::move(patterns));
}

} // namespace ferrowick
