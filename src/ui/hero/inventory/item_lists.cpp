/*
 * Collects pointers to the player's belongings from the lists in BrindorGame. ownedItems appends
 * the groups in the order asked for, each through the filter that suits it: stacks need a quantity
 * above 0, blueprints the right status and equipment its design data. The pointers refer to the
 * game's own records and are not owned by the result.
 */
#include "ui/hero/inventory/item_lists.h"

#include <algorithm>

#include "game/brindor_game.h"

namespace ferrowick {
namespace {

using Items = std::vector<InventoryData*>;

// Stores the addresses of the vector's own elements, hence the reference. If that vector grows
// later, its elements can move and the pointers dangle.
template <class Record>
void addStacks(Items& items, std::vector<Record>& records) {
    for (Record& record : records) {
        if (record.getQuantity() > 0)
            items.push_back(&record);
    }
}

void addCommonItems(Items& items, std::initializer_list<CommonItemType> types) {
    for (CommonItemData& item : BrindorGame::instance().commonItems) {
        if (item.getQuantity() > 0 && std::ranges::count(types, item.getCommonItemType()) > 0)
            items.push_back(&item);
    }
}

void addBlueprints(Items& items) {
    for (BlueprintData& blueprint : BrindorGame::instance().blueprints) {
        if (blueprint.getIsCollected() && blueprint.getStatus() == BlueprintStatus::Received)
            items.push_back(&blueprint);
    }
}

void addEquipment(Items& items) {
    // This list already holds pointers. It is walked from the back for the newest-first order, and
    // pieces without equipment data are skipped because equipChosen reads that data without a
    // check.
    const auto& crafted = BrindorGame::instance().craftedEquipments;
    std::copy_if(crafted.rbegin(), crafted.rend(), std::back_inserter(items),
                 [](const CraftedEquipmentData* item) { return item->getEquipmentData() != nullptr; });
}

// Groups can overlap: CommonItems covers the keys, tickets and stones too, and Stones covers both
// single stone groups. Asking for overlapping groups lists an item twice.
void addGroup(Items& items, ItemGroup group) {
    BrindorGame& game = BrindorGame::instance();
    switch (group) {
    case ItemGroup::Blueprints: return addBlueprints(items);
    case ItemGroup::Chests: return addStacks(items, game.treasures);
    case ItemGroup::Boosters: return addStacks(items, game.merchandises);
    case ItemGroup::CommonItems: return addStacks(items, game.commonItems);
    case ItemGroup::KeysAndTickets: return addCommonItems(items, {CommonItemType::Key, CommonItemType::Ticket});
    case ItemGroup::Stones: return addCommonItems(items, {CommonItemType::LuckyStone, CommonItemType::StrengthStone});
    case ItemGroup::StrengthStones: return addCommonItems(items, {CommonItemType::StrengthStone});
    case ItemGroup::LuckyStones: return addCommonItems(items, {CommonItemType::LuckyStone});
    case ItemGroup::Billets: return addStacks(items, game.billets);
    case ItemGroup::Equipment: return addEquipment(items);
    case ItemGroup::Materials: return addStacks(items, game.materials);
    }
}

} // namespace

Items ownedItems(std::initializer_list<ItemGroup> groups) {
    Items items;
    for (const ItemGroup group : groups)
        addGroup(items, group);
    return items;
}

} // namespace ferrowick
