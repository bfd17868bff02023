/*
 * The pop-ups fill their panels and call bringUp, which slides the strip into the column; a tap
 * bound with onAnswer hides the strip first and then runs its action. What an action needs later,
 * such as the pack type or the character, is stored by showMesseage before the strip comes up. A
 * call while the strip is already up in the current scene still changes its content, but starts no
 * new slide.
 */
#include "ui/framework/notifications.h"

#include "core/events/progress_events.h"
#include "core/text/number_text.h"
#include "engine/audio/audio.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/platforms_helper.h"
#include "ui/framework/portrait.h"
#include "ui/framework/routes.h"

#include <string>

namespace ferrowick {
namespace {

constexpr float kRankUpSeconds = 2.5f;

/// Null for a type that is never announced.
const char* announcementKey(CharacterType type) {
    switch (type) {
    case CharacterType::Gadget: return "title_noti_newgadget";
    case CharacterType::Hero: return "title_noti_newhero";
    case CharacterType::Pet: return "title_noti_newpet";
    default: return nullptr;
    }
}

} // namespace

GLayerNotification::GLayerNotification() : SinglePopUp("NotificationLayer", kUsualSeconds) {}

void GLayerNotification::showMesseage(std::string_view message) {
    panel().setText("Text_Message", message);
    bringUp();
}

GLayerNotificationCoinGem::GLayerNotificationCoinGem() : SinglePopUp("NotificationCoinGemLayer", kUsualSeconds) {
    // Reads kind_ at the time of the tap, so after a call for coins and then one for gems the
    // button opens the gem packs.
    onAnswer("Button_Get", UiSound::Click, [this] { Routes::instance().openShop(kind_); });
}

void GLayerNotificationCoinGem::showMesseage(PackType kind) {
    kind_ = kind;
    // Any kind other than Coin gets the gem text and picture.
    const bool coins = kind == PackType::Coin;
    panel().setText("Text_Message", localized(coins ? "title_noti_notenoughgold" : "title_noti_notenoughgem"));
    panel().setPicture("Button_Get/Sprite",
                       coins ? "res/icon/hud_iap_pack_gold_02.png" : "res/icon/hud_iap_pack_diamond_02.png");
    bringUp();
}

GLayerNotificationNewCharacter::GLayerNotificationNewCharacter()
    : SinglePopUp("NotificationNewCharacterLayer", kUsualSeconds) {
    // onAnswer has hidden the strip before this runs, so a tap during a tutorial still dismisses
    // it and only the event is dropped.
    onAnswer({}, UiSound::None, [this] {
        // The chooser would open over the only button that a tutorial lets the player touch.
        if (!isTutorialRunning())
            publish(ShowNewCharacterEvent{.character = character_});
    });
}

void GLayerNotificationNewCharacter::showMesseage(CharacterData& character) {
    // Held as a bare pointer until the tap, so the character must still exist when the player
    // answers.
    character_ = &character;
    bringUp();
    showPortrait(panel().sprite("Sprite_Avatar"), character, PortraitMotion::Animated);
    // For a type without a key the message is not set here, and the portrait still changes.
    if (const char* key = announcementKey(character.getCharacterType()))
        panel().setText("Text_Message", localized(key));
}

GLayerNotificationRankUp::GLayerNotificationRankUp() : SinglePopUp("NotificationRankUpLayer", kRankUpSeconds) {}

void GLayerNotificationRankUp::showMesseage(std::string_view playerName, int rank, int placesGained) {
    panel().setText("Text_Name", playerName);
    panel().setText("Text_Rank", std::to_string(rank));
    panel().setText("Text_RankUp", std::to_string(placesGained));
    bringUp();
}

GLayerNotificationWatchAds::GLayerNotificationWatchAds() : SinglePopUp("NotificationWatchAdsLayer", std::nullopt) {
    onAnswer("Button_WatchAds", UiSound::Click, [this] {
        showAd();
        publish(WatchAdsEvent{});
        watchAdsCallback();
    });
}

void GLayerNotificationWatchAds::showMesseage(std::int64_t coin) {
    setCoin(coin);
    // The label is written only here: calling setCoin alone changes the offer but not the amount
    // on the panel.
    panel().setText("Text_Coin", coinToShortString(coin));
    bringUp();
}

void GLayerNotificationWatchAds::setCoin(std::int64_t coin) {
    coin_ = coin;
    // Registers the amount with the game as soon as it is set, so the tap handler has no need to
    // pass it on when it starts the video.
    BrindorGame::instance().offerVideoReward(coin);
}

void GLayerNotificationWatchAds::loadAd() { PlatformsHelper::instance().loadRewardVideo(); }

void GLayerNotificationWatchAds::showAd() {
    engine::audio::pauseAll();
    PlatformsHelper::instance().showRewardVideo();
}

} // namespace ferrowick
