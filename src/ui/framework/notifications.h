#pragma once

#include "platform/callback_slot.h"
#include "platform/store_products.h"
#include "ui/framework/pop_up.h"

#include <cstdint>
#include <string_view>

/// The five pop-ups: `GLayerNotification::instance().showMesseage(text)`.
namespace ferrowick {

class CharacterData;

/// The game's general message line.
class GLayerNotification : public SinglePopUp<GLayerNotification> {
public:
    GLayerNotification();

    void showMesseage(std::string_view message);
};

/// Says that coins or gems are short, and leads to the shop.
class GLayerNotificationCoinGem : public SinglePopUp<GLayerNotificationCoinGem> {
public:
    GLayerNotificationCoinGem();

    void showMesseage(PackType kind);

private:
    PackType kind_ = PackType::Coin;
};

/// Announces an unlocked character. A tap anywhere on it asks to see that character.
class GLayerNotificationNewCharacter : public SinglePopUp<GLayerNotificationNewCharacter> {
public:
    GLayerNotificationNewCharacter();

    void showMesseage(CharacterData& character);

private:
    CharacterData* character_ = nullptr;
};

/// Tells of a better place on the leaderboard.
class GLayerNotificationRankUp : public SinglePopUp<GLayerNotificationRankUp> {
public:
    GLayerNotificationRankUp();

    void showMesseage(std::string_view playerName, int rank, int placesGained);
};

/// Offers coins for watching a video, until it is answered or hidden.
class GLayerNotificationWatchAds : public SinglePopUp<GLayerNotificationWatchAds> {
public:
    GLayerNotificationWatchAds();

    /// Called when the player takes the offer.
    CallbackSlot<> watchAdsCallback;

    void showMesseage(std::int64_t coin);
    std::int64_t getCoin() const { return coin_; }
    void setCoin(std::int64_t coin);

    static void loadAd();
    static void showAd();

private:
    std::int64_t coin_ = 0;
};

} // namespace ferrowick
