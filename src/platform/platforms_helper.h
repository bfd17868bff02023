#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/singleton.h"
#include "platform/callback_slot.h"

namespace ferrowick {

/// The game's side of the bridge to its host: store, rewarded videos, leaderboards, cloud save, invitations and
/// analytics.
///
/// A request returns at once. The host answers through the static handlers, which may be called on any thread because
/// they only post: all work, the look-up of the instance included, happens on the game thread, in the order of posting.
/// There it reaches a callback slot; an answer for an empty slot is dropped.
class PlatformsHelper : public Singleton<PlatformsHelper, Lifetime::Application> {
public:
    using Text = const std::string&;

    // Requests, made on the game thread
    void purchaseProductId(Text productId);
    void consumeRestore();
    void getLeaderboard(Text board);
    void postScore(std::int64_t coin, std::int64_t gem, int wave, int fame, std::int64_t famePoint, bool afterBattle);
    void changeName(Text name);
    void getInfo();
    void loadRewardVideo();
    void showRewardVideo();
    void hasRewardVideo();
    void logEvent(Text event, Text parameter, Text value);
    void setUserProperty(Text name, Text value);
    void checkSignInAuth();
    void upSaveDataCloud(Text saveJson);
    void loadSaveFromCloud();
    void showInvite();
    void receiveGiftLink();
    void receiveGiftShare();
    void increaseReceiverLink(Text refererUid);
    void viewFanpage();
    void viewTipPage();
    void ratingGame();
    void checkInternetConnection();

    // Handlers of the host's answers, called on any thread
    static void didPurchaseSuccess(Text productId);
    static void didPurchaseFail();
    static void priceFormat(Text productId, Text price);
    static void finishGetLeaderboard(Text text);
    static void notifyRank(Text text, int first, int second);
    static void postScoreComplete(bool ok);
    static void resultChangeName(bool ok);
    static void resultInfoRank(Text text);
    static void hasRewardVideo(bool has);
    /// The host's amount is not used: the reward is what the game offered for the video.
    static void rewardedVideo(int amount);
    static void resetRewardVideo();
    static void resultSigninAuth(bool ok);
    static void completeLoadSaveData(Text saveJson);
    static void failUpSaveDataCloud();
    static void completeUpSaveDataCloud();
    static void failLoadSaveDataCloud();
    static void loadCloudTooMuch(bool tooMuch);
    static void giftForReceiver(Text giftKey, Text refererUid);
    static void giftForInviter(int count);
    static void increaseReceiverLinkComplete();
    static void completeCheckInternetConnection(bool ok);
    static void notifyFromPlatform(Text text, bool isKey);

    /// The store's localised prices by `StoreProduct::key`, 0 for any other product. The first price of a key stays.
    const std::unordered_map<int, std::string>& getPrices() const { return prices_; }

    /// The host's last word on whether it has a rewarded video to show.
    bool isRewardVideoReady() const { return hasRewardVideo_; }

    CallbackSlot<Text> purchaseSuccessCallback;
    CallbackSlot<> purchaseFailCallback;
    CallbackSlot<Text> coinPackCallback;
    CallbackSlot<Text> gemPackCallback;
    CallbackSlot<Text, int, int> notifyRankCallback;
    CallbackSlot<Text> topPlayerCallback;
    CallbackSlot<bool> postScoreCallback;
    CallbackSlot<bool> changeNameCallback;
    CallbackSlot<Text> infoRankCallback;
    CallbackSlot<> resetRewardVideoCallback;
    CallbackSlot<bool> signInAuthCallback;
    CallbackSlot<Text> loadSaveDataCloudCallback;
    CallbackSlot<> upSaveDataCloudCallback;
    CallbackSlot<> failUpSaveDataCloudCallback;
    CallbackSlot<> failLoadSaveDataCloudCallback;
    CallbackSlot<bool> loadTooMuchCallback;
    CallbackSlot<Text, Text> giftForReceiverCallback;
    CallbackSlot<int> giftForInviterCallback;
    CallbackSlot<Text, bool> notifyFromPlatformCallback;
    CallbackSlot<> increaseReceiverLinkCallback;
    CallbackSlot<bool> checkInternetConnectionCallback;
    CallbackSlot<> rewardedVideoCallback;

private:
    std::unordered_map<int, std::string> prices_;
    bool hasRewardVideo_ = false;
};

} // namespace ferrowick
