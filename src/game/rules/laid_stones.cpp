/*
 * Keeps the laid stones as a list of pointers in which null marks a free place, so taking one back
 * does not shift the others. Counts, power and level are worked out from that list on each call,
 * and the player's stock changes only when the stones are spent.
 */
#include "game/rules/laid_stones.h"

#include <algorithm>
#include <set>

#include "game/rules/stock.h"

namespace ferrowick {

std::size_t LaidStones::lay(CommonItemData& stone) {
    // Without a null, find gives the end, so the list grows by one: {A, null, B} gives place 1,
    // {A, B} gives 2.
    const auto place = static_cast<std::size_t>(std::ranges::find(places_, nullptr) - places_.begin());
    places_.resize(std::max(places_.size(), place + 1));
    places_[place] = &stone;
    return place;
}

void LaidStones::takeBackAt(std::size_t place) {
    if (place < places_.size())
        places_[place] = nullptr;
}

void LaidStones::takeBackAll(const CommonItemData& stone) { std::ranges::replace(places_, &stone, nullptr); }

int LaidStones::count() const { return static_cast<int>(std::ssize(places_) - std::ranges::count(places_, nullptr)); }

int LaidStones::countOf(const InventoryData& stone) const {
    return static_cast<int>(std::ranges::count(places_, &stone));
}

float LaidStones::totalPower() const {
    float power = 0;
    for (const CommonItemData* stone : places_)
        power += stone ? static_cast<float>(stone->getPower()) : 0;
    return power;
}

int LaidStones::highestLevel() const {
    int level = 0;
    for (const CommonItemData* stone : places_)
        level = std::max(level, stone ? stone->getLevel() : 0);
    return level;
}

void LaidStones::spend() {
    // The set holds each kind once, so a stone laid in two places makes one change of -2.
    for (CommonItemData* kind : std::set(places_.begin(), places_.end())) {
        if (kind)
            addToStock(*kind, -countOf(*kind));
    }
    clear();
}

} // namespace ferrowick
