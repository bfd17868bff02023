// What the battle screen does after a victory or a defeat.

#include "ui/battle/battle_screen.h"

#include "engine/actions/actions.h"
#include "engine/base/key_value_store.h"
#include "game/brindor_game.h"
#include "game/merchandise_manager.h"
#include "game/rules/battle_rewards.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/platforms_helper.h"
#include "ui/battle/deck_bar.h"
#include "ui/battle/end_dialog.h"
#include "ui/battle/menu.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/notifications.h"

#include <string>

namespace ferrowick {
namespace {

constexpr float kEndDialogDelay = 0.05f;
constexpr int kFirstWaveWithVideos = 5;
constexpr int kBattlesBetweenVideos = 3;
/// An invited player who has come this far earns the referrer a gift.
constexpr int kReferralWave = 5;

void onNotifyRank(const std::string& name, int oldRank, int newRank) {
    if (newRank < oldRank)
        GLayerNotificationRankUp::instance().showMesseage(name, newRank, oldRank - newRank);
}

/// A tutorial lets touches through to its button only, so it has to wait for a later battle when that is out of reach:
/// beneath the world map or a dialog, or about to be hidden. The video offer, which comes back, makes way for it.
void giveTutorialItsWay(bool fightsOn) {
    if (fightsOn || GameScene::getCurrentScene()->hasBlockingScreen())
        TutorialManager::instance().stopTutorial();
    else if (isTutorialRunning())
        GLayerNotificationWatchAds::instance().hideMesseage();
}

} // namespace

void GLayerGamePlay::showEndGame() {
    run(engine::act::after(kEndDialogDelay, [this] {
        openDialog<GLayerEndGame>(battleMode_, typeEnd_).closeCallback = [this] { onEndGameLayerRemoved(); };
    }));
}

void GLayerGamePlay::onEndGameLayerRemoved() {
    const BrindorGame& game = BrindorGame::instance();
    const bool wasWave = battleMode_ == BattleMode::Wave;
    if (wasWave) {
        if (isFameDue() && !game.account.getIsUnlockedFame() && unlockFame())
            menu_->showFameButton();
        offerRewardVideo();
    }
    if (typeEnd_ == BattleEnd::Victory) {
        menu_->unlockFeature();
        reportVictory();
    } else {
        PlatformsHelper::instance().logEvent("lose_wave", "wave_id", std::to_string(game.account.getWave()));
    }

    resetGame();
    menu_->runTutorial();
    menu_->handleFameStar();
    deckBar_->runTutorial();
    if (game.currentDeck)
        game.currentDeck->trackDeck();

    const MerchandiseManager& boosters = MerchandiseManager::instance();
    const bool fightsOn = wasWave && boosters.isAutoPlayOn() && boosters.isAutoPlaySkipWave();
    giveTutorialItsWay(fightsOn);
    if (fightsOn)
        menu_->processBattleTouch(false);
}

void GLayerGamePlay::offerRewardVideo() {
    ++battlesSinceVideo_;
    if (battlesSinceVideo_ == kBattlesBetweenVideos - 1 && !isVideoWanted_)
        GLayerNotificationWatchAds::loadAd();
    const bool isDue = isVideoWanted_ || battlesSinceVideo_ >= kBattlesBetweenVideos;
    if (!isDue || BrindorGame::instance().account.getWave() < kFirstWaveWithVideos)
        return;

    // The offer comes back after every battle until it is taken.
    isVideoWanted_ = false;
    battlesSinceVideo_ = kBattlesBetweenVideos;
    const std::int64_t reward = rollVideoReward(typeEnd_);
    if (PlatformsHelper::instance().isRewardVideoReady())
        GLayerNotificationWatchAds::instance().showMesseage(reward);
}

void GLayerGamePlay::reportVictory() {
    const AccountData& account = BrindorGame::instance().account;
    PlatformsHelper& host = PlatformsHelper::instance();
    bindSlot(host.notifyRankCallback, onNotifyRank);
    host.postScore(account.getCoin(), account.getGem(), account.getWave(), account.getFame(),
                   account.getCurrentFamePoint(), true);

    const std::string wave = std::to_string(account.getWave());
    host.setUserProperty("last_wave", wave);
    host.logEvent("win_wave", "wave_id", wave);

    if (account.getWave() < kReferralWave)
        return;
    if (const std::string referrer = engine::store::getString(kRefererUidKey); !referrer.empty())
        host.increaseReceiverLink(referrer);
}

} // namespace ferrowick
