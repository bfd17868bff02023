/*
 * Turns events from the host platform, such as purchases, rewarded videos and invitation gifts,
 * into coins and gems. Each handler credits the profile and then goes through saveCredit, which
 * saves the account, announces the change and reports a failure. A failed save doesn't take the
 * credit back: the profile carries it until a later save succeeds. Pack amounts are computed from
 * the first pack of the same type, so the packs must be loaded before a purchase arrives.
 */
#include "game/progress/shop.h"

#include <algorithm>
#include <array>

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "core/text/format_text.h"
#include "engine/base/key_value_store.h"
#include "engine/base/log.h"
#include "game/database/tables.h"
#include "game/invitation_gifts.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "game/progress/profile.h"
#include "game/progression.h"
#include "platform/platforms_helper.h"

namespace ferrowick {
namespace {

constexpr int kPercent = 100;

constexpr WaveCurve kCoinPackCurve{.step = 35000, .acceleration = 275, .lateStep = 90000};

/// By rank, from rank 0.
constexpr std::array<int, 11> kFameBonusPercent{0, 0, 0, 0, 5, 10, 15, 25, 50, 100, 200};

std::int64_t scaleByPrice(std::int64_t amount, float basePrice, float price, int savePercent) {
    // Scales by the price ratio and adds the saving on top. With a base price of 1, a price of 5
    // and a saving of 20 percent, the factor is (20 * 5 / 100 + 5) / 1 = 6, so 100 becomes 600.
    const float factor = (static_cast<float>(savePercent) * price / kPercent + price) / basePrice;
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(factor * static_cast<float>(amount)));
}

} // namespace

ShopData* Shop::getShopData(PackType type, int index) {
    for (ShopData& pack : shopPacks) {
        if (pack.getType() == type && pack.getIndex() == index)
            return &pack;
    }
    return nullptr;
}

void Shop::setupPriceFormat() {
    const auto& prices = PlatformsHelper::instance().getPrices();
    for (ShopData& pack : shopPacks) {
        // A pack that the host has no price for keeps the format it has.
        if (const auto price = prices.find(pack.getId()); price != prices.end())
            pack.setPriceFormat(price->second);
    }
}

std::optional<std::int64_t> Shop::getPackAmount(StoreProduct product) {
    const ShopData* first = getShopData(product.type, 1);
    const ShopData* pack = getShopData(product.type, product.index);
    // The first pack's price is a divisor later, so zero or less gives no amount.
    if (!first || !pack || first->getPrice() <= 0)
        return std::nullopt;

    const auto baseValue = static_cast<int>(first->getValue());
    return product.type == PackType::Coin
               ? getRealCoin(baseValue, first->getPrice(), pack->getPrice(), pack->getSavePercent())
               : getRealGem(baseValue, first->getPrice(), pack->getPrice(), pack->getSavePercent());
}

std::int64_t Shop::getRealCoin(int baseValue, float basePrice, float price, int savePercent) const {
    // Over the first waves the curve is negative, and may be more so than a small pack is large.
    const std::int64_t grown = baseValue + kCoinPackCurve.at(profile_.account.getWave());
    // With a base of 1000 and a curve value of -1500, grown is -500, so the plain 1000 is scaled.
    return scaleByPrice(grown > 0 ? grown : baseValue, basePrice, price, savePercent);
}

std::int64_t Shop::getRealGem(int baseValue, float basePrice, float price, int savePercent) {
    return scaleByPrice(baseValue, basePrice, price, savePercent);
}

std::int64_t Shop::getFameBonusCoinInapp(std::int64_t coins) const {
    // A negative rank turns into a huge unsigned number and fails the bound check, as does any
    // rank above 10. At rank 7, 1000 coins earn 250 more.
    const auto rank = static_cast<std::size_t>(profile_.account.getFame());
    return rank < kFameBonusPercent.size() ? coins * kFameBonusPercent[rank] / kPercent : 0;
}

void Shop::onPurchaseSuccess(const std::string& productId) {
    const auto product = StoreProduct::fromId(productId);
    const auto amount = product ? getPackAmount(*product) : std::nullopt;
    // An unknown product, or one without a usable price, credits nothing and shows no notice.
    if (!amount)
        return;

    if (product->type == PackType::Coin)
        profile_.credit(*amount + getFameBonusCoinInapp(*amount), 0);
    else
        profile_.credit(0, *amount);
    if (saveCredit({}))
        showNotice(localized("title_noti_buysuccess"));
}

void Shop::onRewardedVideo() {
    profile_.credit(videoReward_, 0);
    saveCredit({.isShowGain = true, .coin = videoReward_});
}

void Shop::onGiftForReceiver(const std::string& giftKey, const std::string& refererUid) {
    // This mark outlasts the session, and is set once the coins are in the save.
    if (engine::store::getBool(giftKey))
        return;

    // Covers the time before that mark is set: a repeated call adds no coins, but still tries the
    // save below again.
    if (creditedGifts_.insert(giftKey).second) {
        profile_.credit(kReceiverGiftCoins, 0);
        // Should this save fail, the coins reach the file with a later one, and only then is the gift received.
        profile_.whenCreditsSaved([giftKey, refererUid] {
            engine::store::setBool(giftKey, true);
            engine::store::setString(kRefererUidKey, refererUid);
        });
    }
    if (saveCredit({}))
        showNotice(formatText(localized("title_noti_giftreceiver"), kReceiverGiftCoins));
}

void Shop::onGiftForInviter(int count) {
    if (count < 0)
        return;

    const std::int64_t gems = kGemsPerInvitation * count;
    profile_.credit(0, gems);
    if (saveCredit({}))
        showNotice(formatText(localized("title_noti_giftinviter"), gems, count));
}

void Shop::onNotifyFromPlatform(const std::string& text, bool isKey) { showNotice(isKey ? localized(text) : text); }

void Shop::loadAllShop() { shopPacks = loadDesign<ShopData>(); }

bool Shop::saveCredit(const ChangeCoinGemEvent& announcement) {
    const bool isSaved = profile_.saveAccount();
    // Announced even when the save failed, because the account in memory already holds the credit.
    publish(announcement);
    if (!isSaved) {
        engine::warn("A credit from the host is not saved yet");
        showFailureNotice();
    }
    return isSaved;
}

} // namespace ferrowick
