/*
 * Picks the goods for a shelf and sells one of them for gems. A purchase passes its checks first,
 * then pays and delivers inside one transaction, and tells listeners about the new balance only
 * once that is committed.
 */
#include "game/rules/merchant.h"

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "game/brindor_game.h"
#include "game/database/transaction.h"
#include "game/rules/stock.h"

namespace ferrowick {

std::vector<MerchandiseData*> goodsOnOffer(int merchandiseType) {
    BrindorGame& game = BrindorGame::instance();
    std::vector<MerchandiseData*> goods;
    for (MerchandiseData& good : game.merchandises) {
        // The wave limit applies only to the shelf of all goods; a booster's own shelf compares
        // nothing but the type.
        if (merchandiseType == kAllGoods ? good.getWaveUnlock() <= game.account.getWave()
                                         : good.getMerchandiseType() == merchandiseType)
            goods.push_back(&good);
    }
    return goods;
}

MerchantOutcome buyFromMerchant(MerchandiseData& good) {
    BrindorGame& game = BrindorGame::instance();
    if (game.account.getGem() < good.getPrice())
        return MerchantOutcome::NoGems;
    const MerchandiseTypeData* type = game.getMerchandiseType(good.getMerchandiseType());
    CommonItemData* packed = game.getCommonItem(good.getItemId());
    // A good that is stocked needs neither; one that takes effect at once would otherwise be paid for and give nothing.
    if (good.getIsUseAfterBuy() && (!type || (type->isItemPack() && !packed)))
        return MerchantOutcome::Undeliverable;

    Transaction purchase;
    game.account.addGem(-good.getPrice());
    game.saveAccount();
    // The check above lets a good with immediate effect through only with a type, and a pack only
    // with its item, so both pointers can be used in the branches below.
    if (!good.getIsUseAfterBuy())
        addToStock(good, 1);
    else if (type->isItemPack())
        addToStock(*packed, good.getItemQuantity());
    else
        addBoosterTime(good);
    if (!purchase.commit())
        return MerchantOutcome::Failed;
    publish(ChangeCoinGemEvent{});
    return MerchantOutcome::Bought;
}

} // namespace ferrowick
