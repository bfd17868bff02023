#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/records/character.h"

namespace ferrowick {

/// The forms of one character, as they stand to the form that it has now. The tree is empty when that form has no
/// record in it.
class PromotionTree {
public:
    enum class Standing {
        Current,
        Earlier, ///< The current form grew out of it, and can be reset to it.
        Next,    ///< The current form can be promoted into it.
        Passed,  ///< On a higher floor of another branch.
        Distant, ///< On the same floor or a deeper one, and out of reach for now.
    };

    static constexpr int kRootFloor = 1;

    PromotionTree() = default;
    PromotionTree(std::vector<PromotionData> records, std::string currentForm);

    const std::vector<PromotionData>& records() const { return records_; }
    /// Null for the root, and for a record whose parent is missing.
    const PromotionData* parentOf(const PromotionData& record) const;
    Standing standingOf(const PromotionData& record) const;

private:
    const PromotionData* getPromotionData(std::string_view form) const;

    std::vector<PromotionData> records_;
    std::string currentForm_;
    int currentFloor_ = kRootFloor;
    std::vector<std::string> earlierForms_;
};

} // namespace ferrowick
