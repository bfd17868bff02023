/*
 * Finds the record of the current form once, walks up its parents to note the forms it came from,
 * and then judges other records against that path and the current floor.
 */
#include "game/rules/promotion_tree.h"

#include <algorithm>
#include <utility>

namespace ferrowick {

PromotionTree::PromotionTree(std::vector<PromotionData> records, std::string currentForm)
    : records_(std::move(records)), currentForm_(std::move(currentForm)) {
    const PromotionData* record = getPromotionData(currentForm_);
    if (!record) {
        // Without a record for the current form there is nothing to measure against, so the others
        // are dropped too.
        records_.clear();
        return;
    }
    currentFloor_ = record->getFloorIndex();
    // Meeting a form again ends the walk, so parents that form a ring do no harm.
    while ((record = parentOf(*record)) && std::ranges::count(earlierForms_, record->getCharacter()) == 0)
        earlierForms_.push_back(record->getCharacter());
}

const PromotionData* PromotionTree::parentOf(const PromotionData& record) const {
    // A root's old form is not looked up, which ends the walk at the first floor.
    return record.getFloorIndex() > kRootFloor ? getPromotionData(record.getOldCharacter()) : nullptr;
}

PromotionTree::Standing PromotionTree::standingOf(const PromotionData& record) const {
    if (record.getCharacter() == currentForm_)
        return Standing::Current;
    // With the current form on floor 3, a floor 2 record is Earlier if the walk met it and Passed
    // if not.
    if (record.getFloorIndex() < currentFloor_)
        return std::ranges::count(earlierForms_, record.getCharacter()) > 0 ? Standing::Earlier : Standing::Passed;
    return record.getOldCharacter() == currentForm_ ? Standing::Next : Standing::Distant;
}

const PromotionData* PromotionTree::getPromotionData(std::string_view form) const {
    const auto found = std::ranges::find(records_, form, &PromotionData::getCharacter);
    return found == records_.end() ? nullptr : &*found;
}

} // namespace ferrowick
