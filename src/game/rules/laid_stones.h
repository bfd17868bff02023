#pragma once

#include <cstddef>
#include <vector>

#include "game/records/items.h"

namespace ferrowick {

/// The stones that lie ready for a piece of work at the forge, each in a place of its own.
///
/// Laying only reserves a stone: its record changes when the work is done, so nothing is lost or doubled when the
/// player walks away or a save fails.
class LaidStones {
public:
    /// Puts a stone into the first free place and gives that place. One of that kind must be spare.
    std::size_t lay(CommonItemData& stone);
    /// Null for a free place.
    CommonItemData* at(std::size_t place) const { return place < places_.size() ? places_[place] : nullptr; }
    void takeBackAt(std::size_t place);
    void takeBackAll(const CommonItemData& stone);
    void clear() { places_.clear(); }

    int count() const;
    int countOf(const InventoryData& stone) const;
    /// How many of a kind the player owns besides those that are laid.
    int spareOf(const CommonItemData& stone) const { return stone.getQuantity() - countOf(stone); }
    float totalPower() const;
    /// 0 when none is laid.
    int highestLevel() const;

    /// Takes the stones out of the player's stock and saves that.
    void spend();

private:
    std::vector<CommonItemData*> places_;
};

} // namespace ferrowick
