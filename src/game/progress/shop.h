#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/records/merchandise.h"
#include "platform/store_products.h"

namespace ferrowick {

class Profile;
struct ChangeCoinGemEvent;

/// The key-value store's entry for the player who invited this one.
inline constexpr const char* kRefererUidKey = "refererUid";

/// The game root's shop: its packs, and everything else that the host turns into coins and gems.
///
/// The host has already granted what arrives here, so a credit that cannot be saved stays in memory for the next save,
/// and the player is told of the failure.
class Shop {
public:
    std::vector<ShopData> shopPacks;

    ShopData* getShopData(PackType type, int index);

    /// Copies the store's price texts, as far as they have come, into the packs.
    void setupPriceFormat();

    /// What a pack holds now, before the fame bonus; nothing when the design cannot price it.
    std::optional<std::int64_t> getPackAmount(StoreProduct product);

    /// The coins of a pack, scaled from the first pack by price and by the account's wave.
    std::int64_t getRealCoin(int baseValue, float basePrice, float price, int savePercent) const;
    /// The gems of a pack, scaled from the first pack by price.
    static std::int64_t getRealGem(int baseValue, float basePrice, float price, int savePercent);
    /// What the account's fame rank adds to bought coins.
    std::int64_t getFameBonusCoinInapp(std::int64_t coins) const;

    /// Notes the coins that the player is being offered for watching a video.
    void offerVideoReward(std::int64_t coins) { videoReward_ = coins; }

    void onPurchaseSuccess(const std::string& productId);
    /// The store has told the player why, so the game says nothing.
    static void onPurchaseFail() {}
    void onRewardedVideo();
    /// Credits an invited player, once for each key.
    void onGiftForReceiver(const std::string& giftKey, const std::string& refererUid);
    /// Credits the player for `count` accepted invitations.
    void onGiftForInviter(int count);
    static void onNotifyFromPlatform(const std::string& text, bool isKey);

protected:
    explicit Shop(Profile& profile) : profile_(profile) {}

    void loadAllShop();

private:
    bool saveCredit(const ChangeCoinGemEvent& announcement);

    Profile& profile_;
    std::int64_t videoReward_ = 0;
    /// Keeps a gift that could not be marked as received from being credited twice.
    std::set<std::string> creditedGifts_;
};

} // namespace ferrowick
