/*
 * Carries requests from the game to the host and answers back. A request turns its arguments into
 * plain C values and calls the matching host function directly. An answer is packed into a task
 * for the game thread, which looks up the instance and calls a callback slot, updates the stored
 * prices or the video flag, or does both kinds of work. As the instance's state is touched only in
 * those tasks, it needs no lock, but its readers must be on the game thread too.
 */
#include "platform/platforms_helper.h"

#include "engine/base/game_thread.h"
#include "platform/host_methods.h"
#include "platform/store_products.h"

namespace ferrowick {
namespace {

// Lies outside the pack keys 1 to 10, so it cannot collide with a real pack.
constexpr int kUnknownProductKey = 0;

/// Has the game thread call a slot with copies of the arguments.
template <class Slot, class... Arguments>
void postTo(Slot PlatformsHelper::*slot, const Arguments&... arguments) {
    // The captures are copies because the task may run after the caller's texts are gone. The slot
    // travels as a pointer to member and is read only when the task runs, so a callback set or
    // cleared in the meantime counts.
    engine::runOnGameThread([slot, arguments...] { (PlatformsHelper::instance().*slot)(arguments...); });
}

} // namespace

void PlatformsHelper::purchaseProductId(Text productId) { buyIAPJNI(productId.c_str()); }
void PlatformsHelper::consumeRestore() { consumeJNI(); }
void PlatformsHelper::getLeaderboard(Text board) { getLeaderboardJNI(board.c_str()); }
void PlatformsHelper::changeName(Text name) { changeNameJNI(name.c_str()); }
void PlatformsHelper::getInfo() { getInfoJNI(); }
void PlatformsHelper::loadRewardVideo() { loadRewardVideoJNI(); }
void PlatformsHelper::showRewardVideo() { showRewardVideoJNI(); }
// Only asks. `isRewardVideoReady` keeps its former value until the host answers through the
// overload with a `bool` and that task has run.
void PlatformsHelper::hasRewardVideo() { hasRewardVideoJNI(); }
void PlatformsHelper::setUserProperty(Text name, Text value) { setUserPropertyJNI(name.c_str(), value.c_str()); }
void PlatformsHelper::checkSignInAuth() { checkSignInAuthJNI(); }
void PlatformsHelper::upSaveDataCloud(Text saveJson) { upSaveDataCloudJNI(saveJson.c_str()); }
void PlatformsHelper::loadSaveFromCloud() { loadSaveFromCloudJNI(); }
void PlatformsHelper::showInvite() { showInviteJNI(); }
void PlatformsHelper::receiveGiftLink() { receiveGiftLinkJNI(); }
void PlatformsHelper::receiveGiftShare() { receiveGiftShareJNI(); }
void PlatformsHelper::increaseReceiverLink(Text refererUid) { increaseReceiverLinkJNI(refererUid.c_str()); }
void PlatformsHelper::viewFanpage() { viewFanpageJNI(); }
void PlatformsHelper::viewTipPage() { viewTipPageJNI(); }
void PlatformsHelper::ratingGame() { ratingGameJNI(); }
void PlatformsHelper::checkInternetConnection() { checkInternetConnectionJNI(); }

void PlatformsHelper::postScore(std::int64_t coin, std::int64_t gem, int wave, int fame, std::int64_t famePoint,
                                bool afterBattle) {
    // The 64-bit amounts travel as decimal text, since one such as 5000000000 would not fit the
    // `int` that the other numbers use. The temporary strings live until the whole call ends, so
    // their pointers stay valid throughout it.
    postScoreJNI(std::to_string(coin).c_str(), std::to_string(gem).c_str(), wave, fame,
                 std::to_string(famePoint).c_str(), afterBattle);
}

void PlatformsHelper::logEvent(Text event, Text parameter, Text value) {
    logEventJNI(event.c_str(), parameter.c_str(), value.c_str());
}

void PlatformsHelper::didPurchaseSuccess(Text productId) {
    engine::runOnGameThread([productId] {
        const PlatformsHelper& bridge = instance();
        // The general callback runs first, for any id, and the pack callback second.
        // "quellow.brindor.gem2" reaches `purchaseSuccessCallback` and then `gemPackCallback`; an
        // unknown id reaches only the first.
        bridge.purchaseSuccessCallback(productId);
        if (const auto product = StoreProduct::fromId(productId))
            (product->type == PackType::Coin ? bridge.coinPackCallback : bridge.gemPackCallback)(productId);
    });
}

void PlatformsHelper::priceFormat(Text productId, Text price) {
    // The key can be worked out on the calling thread because the look-up reads no shared state;
    // only the map has to wait for the game thread. "quellow.brindor.gem2" gives 5 + 2 = 7.
    const auto product = StoreProduct::fromId(productId);
    const int key = product ? product->key() : kUnknownProductKey;
    // Unknown products share one key, so only the first of their prices is kept.
    engine::runOnGameThread([key, price] { instance().prices_.try_emplace(key, price); });
}

void PlatformsHelper::hasRewardVideo(bool has) {
    engine::runOnGameThread([has] { instance().hasRewardVideo_ = has; });
}

void PlatformsHelper::resetRewardVideo() {
    engine::runOnGameThread([] {
        // Cleared before the callback, so that a callback asking `isRewardVideoReady` already sees
        // false.
        instance().hasRewardVideo_ = false;
        instance().resetRewardVideoCallback();
    });
}

void PlatformsHelper::didPurchaseFail() { postTo(&PlatformsHelper::purchaseFailCallback); }
void PlatformsHelper::finishGetLeaderboard(Text text) { postTo(&PlatformsHelper::topPlayerCallback, text); }
void PlatformsHelper::notifyRank(Text text, int first, int second) {
    postTo(&PlatformsHelper::notifyRankCallback, text, first, second);
}
void PlatformsHelper::postScoreComplete(bool ok) { postTo(&PlatformsHelper::postScoreCallback, ok); }
void PlatformsHelper::resultChangeName(bool ok) { postTo(&PlatformsHelper::changeNameCallback, ok); }
void PlatformsHelper::resultInfoRank(Text text) { postTo(&PlatformsHelper::infoRankCallback, text); }
// Leaves the ready flag as it was: only `hasRewardVideo` and `resetRewardVideo` change it.
void PlatformsHelper::rewardedVideo(int /*amount*/) { postTo(&PlatformsHelper::rewardedVideoCallback); }
void PlatformsHelper::resultSigninAuth(bool ok) { postTo(&PlatformsHelper::signInAuthCallback, ok); }
void PlatformsHelper::completeLoadSaveData(Text saveJson) {
    postTo(&PlatformsHelper::loadSaveDataCloudCallback, saveJson);
}
void PlatformsHelper::failUpSaveDataCloud() { postTo(&PlatformsHelper::failUpSaveDataCloudCallback); }
void PlatformsHelper::completeUpSaveDataCloud() { postTo(&PlatformsHelper::upSaveDataCloudCallback); }
void PlatformsHelper::failLoadSaveDataCloud() { postTo(&PlatformsHelper::failLoadSaveDataCloudCallback); }
void PlatformsHelper::loadCloudTooMuch(bool tooMuch) { postTo(&PlatformsHelper::loadTooMuchCallback, tooMuch); }
// Both arguments are texts passed on by position, so their order must match the slot's.
void PlatformsHelper::giftForReceiver(Text giftKey, Text refererUid) {
    postTo(&PlatformsHelper::giftForReceiverCallback, giftKey, refererUid);
}
void PlatformsHelper::giftForInviter(int count) { postTo(&PlatformsHelper::giftForInviterCallback, count); }
void PlatformsHelper::increaseReceiverLinkComplete() { postTo(&PlatformsHelper::increaseReceiverLinkCallback); }
void PlatformsHelper::completeCheckInternetConnection(bool ok) {
    postTo(&PlatformsHelper::checkInternetConnectionCallback, ok);
}
void PlatformsHelper::notifyFromPlatform(Text text, bool isKey) {
    postTo(&PlatformsHelper::notifyFromPlatformCallback, text, isKey);
}

} // namespace ferrowick
