/*
 * Changes how many of an item the player owns, and builds selling and booster use on top of that.
 * One helper finds the concrete type of a stacking item and pairs it with the matching writer, so
 * reading and changing a quantity share the same list of types. Selling and using a booster each
 * wrap their changes in a transaction.
 */
#include "game/rules/stock.h"

#include "core/events/progress_events.h"
#include "core/math/amounts.h"
#include "game/brindor_game.h"

namespace ferrowick {
namespace {

/// Calls `visit` with the item's record and that record's writer, if the item stacks.
template <class Item, class Visit>
void visitStack(Item& item, Visit visit) {
    // A new stacking type needs a branch here; without one, quantityOf() gives nothing and
    // addToStock() changes nothing.
    if (auto* material = item.template as<MaterialsData>())
        visit(*material, &BrindorGame::updateMaterial);
    else if (auto* good = item.template as<MerchandiseData>())
        visit(*good, &BrindorGame::updateMerchandise);
    else if (auto* chest = item.template as<TreasureData>())
        visit(*chest, &BrindorGame::updateTreasure);
    else if (auto* common = item.template as<CommonItemData>())
        visit(*common, &BrindorGame::updateCommonItem);
    else if (auto* billet = item.template as<BilletData>())
        visit(*billet, &BrindorGame::updateBillet);
}

} // namespace

std::optional<int> quantityOf(const InventoryData& item) {
    std::optional<int> quantity;
    visitStack(item, [&](const auto& stack, auto /*save*/) { quantity = stack.getQuantity(); });
    return quantity;
}

void addToStock(InventoryData& item, std::int64_t amount) {
    visitStack(item, [amount](auto& stack, auto save) {
        // The amount is 64-bit while the quantity is an int, so the sum goes through addBounded
        // instead of a plain addition.
        stack.setQuantity(addBounded(stack.getQuantity(), amount));
        (BrindorGame::instance().*save)(stack);
    });
}

std::optional<std::int64_t> sellPriceOf(const InventoryData& item) {
    // Widened before multiplying, since the price of a whole stack can exceed an int: 50,000 items
    // at 50,000 coins make 2.5 billion.
    if (const auto* material = item.as<MaterialsData>())
        return std::int64_t{material->getSellCoin()} * material->getQuantity();
    if (const auto* billet = item.as<BilletData>())
        return std::int64_t{billet->getSellCoin()} * billet->getQuantity();
    // Crafted equipment has a price only while it carries no character id and its design record is
    // known.
    const auto* crafted = item.as<CraftedEquipmentData>();
    if (crafted && crafted->getEquipmentData() && crafted->getCharacterId().empty())
        return crafted->getEquipmentData()->getSellCoin();
    return std::nullopt;
}

bool sell(InventoryData& item) {
    // The price depends on the quantity, so it must be read before the stock is reduced.
    const auto price = sellPriceOf(item);
    if (!price)
        return false;

    BrindorGame& game = BrindorGame::instance();
    Transaction sale;
    game.account.addCoin(*price);
    game.saveAccount();
    // Crafted equipment does not stack, so its record is deleted; a stack gives up its whole
    // quantity and keeps its record.
    if (const auto* crafted = item.as<CraftedEquipmentData>())
        game.deleteCraftedEquipment(*crafted);
    else
        addToStock(item, -quantityOf(item).value_or(0));
    if (!sale.commit())
        return false;
    publish(ChangeCoinGemEvent{});
    return true;
}

bool addBoosterTime(const MerchandiseData& good) {
    BrindorGame& game = BrindorGame::instance();
    MerchandiseTypeData* booster = game.getMerchandiseType(good.getMerchandiseType());
    if (!booster)
        return false;
    booster->setRemainingTime(booster->getRemainingTime() + good.getEffectTime());
    // The base follows the new total, not just the added time: 30 left plus 60 bought sets both to
    // 90.
    booster->setBaseTime(booster->getRemainingTime());
    if (good.getIsActiveInstant())
        booster->setIsActive(true);
    return game.updateMerchandiseType(*booster);
}

bool useBooster(MerchandiseData& good) {
    Transaction use;
    // The quantity is tested first, so an empty stack adds no time, and a good whose booster is
    // unknown is not used up.
    if (good.getQuantity() < 1 || !addBoosterTime(good))
        return false;
    addToStock(good, -1);
    return use.commit();
}

} // namespace ferrowick
