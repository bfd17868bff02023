/*
 * Connects the taps on the menu's two panels, one for before a battle and one for during it, to
 * the screens, settings and battles behind them. The constructor binds everything once; afterwards
 * handleLayout switches panels and sets isPreBattle_, which the back key, the boosters and several
 * opened screens depend on. Choices leave the menu either through its callbacks or as published
 * events. Each frame update passes the time on to the upgrade buttons, the skip offers, the
 * screens kept in updatedScreens_ and the booster tray.
 */
#include "ui/battle/menu.h"

#include "core/events/progress_events.h"
#include "core/scene/node_path.h"
#include "core/text/format_text.h"
#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "game/rules/daily_bonus.h"
#include "game/rules/deck_changes.h"
#include "game/rules/wave_gates.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/platforms_helper.h"
#include "ui/battle/deck_bar.h"
#include "ui/battle/exit_dialogs.h"
#include "ui/battle/game_speed.h"
#include "ui/framework/routes.h"

#include <fmt/format.h>

namespace ferrowick {
namespace {

using namespace engine::act;

/// A button that is shown dimmed, and only names its wave, until the player has reached that.
struct WaveGate {
    const char* path;
    int wave;
};

// Gate paths start at the layer's root, not at preBattle_ or inBattle_, because they are looked up
// through view().
constexpr WaveGate kInventoryGate{"Panel_PreBattle/Node_Middle/Button_Inventory", 7};
constexpr WaveGate kMapGate{"Panel_PreBattle/Node_Middle/Button_Map", 50};
constexpr WaveGate kReplayGate{"Panel_PreBattle/Button_Replay", 50};
constexpr WaveGate kAutoPlayGate{"Panel_InBattle/Button_AutoPlay", 100};

// The skill point tutorial can start from wave 3 up to wave 9; from wave 10 on runTutorial marks
// it as saved instead.
constexpr int kFirstSkillTutorialWave = 3;
constexpr int kFirstWaveWithoutSkillTutorial = 10;

constexpr float kDeckX = 445;
constexpr float kWheelXBesideDeck = 565;
constexpr float kCommunityY = 180;
constexpr float kExtendedCommunityY = 410;

constexpr const char* kMessageName = "RichTextDescriptionSkill";
constexpr float kMessageFadeSeconds = 1;

// The tap is bound from the start and the wave is checked at each tap, so a gate opens without any
// rebinding. The lambda owns copies of the wave and the action and keeps no reference to the gate.
void onGatedTap(const View& root, const WaveGate& gate, std::function<void()> action) {
    root.onTap(gate.path, UiSound::Click, [wave = gate.wave, action = std::move(action)] {
        if (requireWave(wave))
            action();
    });
}

// Shared by the in-battle button and the back key, so a running tutorial blocks the pause dialog
// for both.
void openPause() {
    if (!isTutorialRunning())
        openDialog<GLayerPause>();
}

} // namespace

// Members are initialised in the order the header declares them: upgrades_ needs preBattle_, and
// skipWave_ keeps a reference to waveBoard_, so both of these must stay declared first.
GLayerMenu::GLayerMenu(GLayerSlot& deckBar)
    : GUILayer("MenuLayer"),
      deckBar_(&deckBar),
      preBattle_(view("Panel_PreBattle")),
      inBattle_(view("Panel_InBattle")),
      upgrades_(*this, preBattle_["Node_Middle"]),
      waveBoard_(inBattle_["Sprite_BoardWave"]),
      skipWave_(inBattle_["Panel_SkipWave"], waveBoard_),
      boosters_(*this) {
    upgrades_.robotUpgradedCallback = [this] { deckBar_->onUpgradeRobot(); };
    skipWave_.toggleCallback = [this](bool isOpen) { skipWaveCallback(isOpen); };
    boosters_.changedCallback = [this] { reloadMerchandise(); };
    boosters_.tapCallback = [this](int boosterId) { openBoosterDetail(boosterId); };

    bindNavigation();
    bindBattleControls();
    bindDeckPanel();
    startDecorations();
    showSpeedButton();
    // Runs after bindDeckPanel, since it names the buttons collected in deckButtons_. The
    // qualified call makes plain that no override in a derived class is reached from a
    // constructor.
    GLayerMenu::refreshTexts();

    subscribe<QuestCompleteEvent>([this](const QuestCompleteEvent&) { handleFameStar(); });
    subscribe(&GLayerMenu::onShowTextInfo);
    bindSlot(Routes::instance().flushSaves, [this] { flushSaves(); });
}

// Defined here, where deck_bar.h makes GLayerSlot a complete type; the header only declares it
// forward.
GLayerMenu::~GLayerMenu() = default;

void GLayerMenu::onLayerEnter() {
    TutorialManager::instance().runTutorial(this, tutorial_id::kFirstBattle);
    unlockFeature();
    for (const int count : grantDailyBonus())
        showNotice(formatText(localized("title_noti_bonus_luckywheel_ticket"), count));
}

void GLayerMenu::bindNavigation() {
    const auto onClick = [this](std::string_view path, std::function<void()> action) {
        preBattle_.onTap(path, UiSound::Click, std::move(action));
    };
    onClick("Button_Menu", [this] { setExtended(!isExtended_); });
    onClick("Button_Facebook", [] { PlatformsHelper::instance().viewFanpage(); });
    onClick("Button_Tip", [] { PlatformsHelper::instance().viewTipPage(); });
    onClick("Button_InviteFriend", [this] { openInvite(); });
    onClick("Button_Setting", [this] { openSettings(); });
    onClick("Button_BattleResult", [this] { openBattleResult(); });
    onClick("Button_LuckyWheel", [this] { openLuckyWheel(); });
    onClick("Button_Fame", [this] {
        notifyTutorial(tutorial_event::kTouchQuest);
        openFame();
    });
    onClick("Node_Middle/Button_SkillPoint", [this] {
        notifyTutorial(tutorial_event::kTouchSkillPoint);
        openSkillPoints();
    });
    onClick("Button_ToTown", [this] {
        notifyTutorial(tutorial_event::kTouchTown);
        upgrades_.closeFactorPopUps();
        toTownCallback();
    });
    onClick("Button_Ranking", [this] {
        PlatformsHelper& host = PlatformsHelper::instance();
        // The listener is in place before the check starts, so an answer that comes during the
        // call still finds it.
        bindSlotOnce(host.signInAuthCallback, [this](bool isSignedIn) {
            if (isSignedIn)
                openLeaderboard();
        });
        host.checkSignInAuth();
    });
    onGatedTap(view(), kInventoryGate, [this] { openInventory(); });
    onGatedTap(view(), kMapGate, [this] { openMap(); });
}

void GLayerMenu::bindBattleControls() {
    preBattle_.onTap("Button_Battle", UiSound::Click, [this] { processBattleTouch(false); });
    preBattle_.onTap("Button_Endless", UiSound::Click, [this] { startEndlessBattle(); });
    onGatedTap(view(), kReplayGate, [this] { processBattleTouch(true); });

    inBattle_.onTap("Button_X1", UiSound::Click, [this] { setDoubleSpeed(false); });
    inBattle_.onTap("Button_X2", UiSound::Click, [this] { setDoubleSpeed(true); });
    inBattle_.onTap("Button_Restart", UiSound::Click, openPause);
    onGatedTap(view(), kAutoPlayGate, [this] { openAutoPlay(); });
}

// Button i belongs to decks[i], and refreshTexts and markCurrentDeck rely on that. The loop ends
// at the first missing button: five decks and buttons 1 to 3 give three entries. The tap handlers
// keep references into the decks, so that container must not move its elements while the menu
// lives.
void GLayerMenu::bindDeckPanel() {
    preBattle_.onTap("Button_Deck", UiSound::Click, [this] { toggleDeckPanel(); });
    for (DeckData& deck : BrindorGame::instance().decks) {
        const std::string path = fmt::format("Panel_Deck/Button_Deck_{}", deckButtons_.size() + 1);
        if (!preBattle_.has(path))
            break;
        deckButtons_.push_back(preBattle_[path]);
        preBattle_.onTap(path, UiSound::Click, [this, &deck] { onDeckChosen(deck); });
    }
}

void GLayerMenu::update(float dt) {
    upgrades_.update(dt);
    skipWave_.update(dt);
    std::erase_if(updatedScreens_, [](const ScreenRef<GUILayer>& screen) { return !screen; });
    // Runs over a copy, because a screen's update may open another through openOnce and so grow
    // updatedScreens_ in the middle of the loop. The check inside catches a screen that an earlier
    // one closed in the same pass.
    for (const ScreenRef<GUILayer>& screen : std::vector(updatedScreens_))
        if (screen)
            screen->update(dt);
    // Comes after skipWave_.update, so that the tray learns in the same frame that the offers have
    // run out.
    boosters_.update(dt, isPreBattle_, !skipWave_.isOpen());
    markFreeSpin();
}

// An invisible menu leaves the key unhandled. A visible one reports it as handled even when a
// tutorial keeps the pause dialog from opening.
bool GLayerMenu::backkey() {
    if (!isVisible())
        return false;
    if (isPreBattle_)
        openDialog<GLayerExit>();
    else
        openPause();
    return true;
}

// The flag is set first because tellMapOfBattle reads it at the end. Hiding the skip offers calls
// skipWaveCallback with false even if they were closed already.
void GLayerMenu::handleLayout(bool isPreBattle) {
    isPreBattle_ = isPreBattle;
    preBattle_->setVisible(isPreBattle);
    inBattle_->setVisible(!isPreBattle);
    if (isPreBattle) {
        skipWave_.hide();
    } else {
        upgrades_.closeFactorPopUps();
        // Also stops the modal background from taking touches, which it would otherwise go on
        // doing during the battle.
        setDeckPanelOpen(false);
    }
    tellMapOfBattle();
    handleAutoPlayButton();
}

// A replay, or a player below kFirstWaveWithSkips, begins the battle at once. Otherwise the skip
// panel opens, and it publishes BeginBattleEvent itself after a purchase or when its time runs
// out. battleCallback must be set by then, as calling an empty std::function throws.
void GLayerMenu::processBattleTouch(bool isReplay) {
    battleCallback();
    notifyTutorial(tutorial_event::kTouchBattle);
    if (isReplay || !hasReachedWave(kFirstWaveWithSkips)) {
        publish(BeginBattleEvent{.isReplay = isReplay});
    } else {
        skipWave_.show();
        publish(RunEvent{});
    }
}

void GLayerMenu::startEndlessBattle() {
    battleCallback();
    deckBar_->bringForward();
    publish(BeginBattleEvent{.battleMode = BattleMode::Endless});
}

// The buttons are only marked dirty here and are redrawn in the next update, so several reloads in
// one frame cost one redraw.
void GLayerMenu::reloadSkillPoint() {
    publish(ReloadSkillPointEvent{});
    reloadInfoRobotAndArcher();
    handleTextSkillPointRemain();
}

void GLayerMenu::reloadMerchandise() {
    publish(ReloadMerchandiseEvent{});
    reloadInfoRobotAndArcher();
}

void GLayerMenu::reloadFame() {
    publish(ReloadFameEvent{});
    reloadInfoRobotAndArcher();
}

// Reveals things but never hides them, so it can run again after any change of wave.
void GLayerMenu::unlockFeature() {
    for (const UnlockFeatureData& feature : BrindorGame::instance().unlockFeatures) {
        // The list also serves other layers, so entries are matched by layer name as well as by
        // wave.
        if (!hasReachedWave(feature.getWave()) || feature.getLayerName() != "GLayerMenu")
            continue;
        engine::Node* node = getChildNodeByPath(this, feature.getUrl());
        if (!node) {
            engine::warn("The menu has no feature {}", feature.getUrl());
            continue;
        }
        node->setVisible(true);
        // For a feature that notifies, the content is a tutorial's number written as text.
        if (feature.getIsNotify())
            TutorialManager::instance().runTutorial(this, StringToInt(feature.getNotifyContent()));
    }
    // With wave 50 reached, the inventory (7), the map and the replay (both 50) light up, while
    // auto-play (100) stays dimmed and locked.
    for (const WaveGate& gate : {kInventoryGate, kMapGate, kReplayGate, kAutoPlayGate}) {
        if (!hasReachedWave(gate.wave))
            continue;
        view(gate.path)->setOpacity(kOpaque);
        view(gate.path).setVisible("Sprite_Lock", false);
    }

    // Follows the feature loop, which may just have revealed the deck button. The wheel then moves
    // to x 565, beside the deck at 445.
    if (preBattle_["Button_Deck"]->isVisible()) {
        preBattle_["Button_Deck"]->setPositionX(kDeckX);
        preBattle_["Panel_Deck"]->setPositionX(kDeckX);
        preBattle_["Button_LuckyWheel"]->setPositionX(kWheelXBesideDeck);
    }
}

void GLayerMenu::runTutorial() {
    TutorialManager& tutorials = TutorialManager::instance();
    // Waits until the coins cover one level of both upgrades: at prices of 100 and 150 the
    // tutorial needs 250 coins.
    if (BrindorGame::instance().account.getCoin() >= upgradePrice(Upgrade::Archer, 1) + upgradePrice(Upgrade::Robot, 1))
        tutorials.runTutorial(this, tutorial_id::kUpgrades);
    if (hasReachedWave(kFirstWaveWithoutSkillTutorial))
        tutorials.forceSaveTutorial(tutorial_id::kSkillPoints);
    else if (hasReachedWave(kFirstSkillTutorialWave))
        tutorials.runTutorial(this, tutorial_id::kSkillPoints);
}

void GLayerMenu::notifyTutorial(std::string_view event) { TutorialManager::instance().notifyEvent(this, event); }

// The setting is changed first because showSpeedButton reads it back to decide which button to
// show.
void GLayerMenu::setDoubleSpeed(bool isDouble) {
    BrindorGame& game = BrindorGame::instance();
    game.setting.setIsX2Speed(isDouble);
    game.saveSetting();
    applyGameSpeed();
    showSpeedButton();
}

void GLayerMenu::setExtended(bool isExtended) {
    isExtended_ = isExtended;
    preBattle_.setVisible("Button_Setting", isExtended);
    preBattle_.setVisible("Button_InviteFriend", isExtended);
    preBattle_.button("Button_Menu").setPictures(isExtended ? "res/hud/add_button.png" : "res/hud/except_button.png");
    preBattle_["Button_Facebook"]->setPositionY(isExtended ? kExtendedCommunityY : kCommunityY);
    // The extended column lies over the pets' slots.
    if (isExtended)
        deckBar_->sendBack();
    else
        deckBar_->bringForward();
}

// The panel's own visibility serves as the open state, so no separate flag can fall out of step
// with it.
void GLayerMenu::toggleDeckPanel() {
    notifyTutorial(tutorial_event::kTouchDeck);
    const bool isOpening = !preBattle_["Panel_Deck"]->isVisible();
    setDeckPanelOpen(isOpening);
    if (isOpening) {
        deckBar_->sendBack();
        markCurrentDeck();
    } else {
        deckBar_->bringForward();
    }
}

void GLayerMenu::setDeckPanelOpen(bool isOpen) {
    preBattle_.setVisible("Panel_Deck", isOpen);
    modalBackground()->setTouchEnabled(isOpen);
}

// The battle screen hears of the choice only if chooseDeck accepts it; the panel closes either
// way.
void GLayerMenu::onDeckChosen(DeckData& deck) {
    if (chooseDeck(deck))
        changeDeckCallback();
    setDeckPanelOpen(false);
    reloadInfoRobotAndArcher();
}

void GLayerMenu::onShowTextInfo(const ShowTextInfoEvent& message) {
    // The name is how a new message finds the one before it, so two never overlap and the old
    // one's remaining time is dropped.
    if (engine::Node* earlier = inBattle_->childByName(kMessageName))
        earlier->removeFromParent();
    const View text = addPiece(inBattle_.node(), "battle_message");
    text->setName(kMessageName);
    text->setPositionX(text->position().x + PlayAreas::getExtraWidth());
    text.label().setText(message.text);
    // A message with a duration of 4 stays for four seconds, fades during the fifth and then
    // removes itself.
    text->run(sequence(delay(message.duration), fadeOut(kMessageFadeSeconds), removeSelf()));
}

// Writes upgrades still waiting for their delayed save; with none waiting, that step does nothing.
void GLayerMenu::flushSaves() {
    upgrades_.flushSave();
    BrindorGame::instance().updateAllMerchandiseType();
}

} // namespace ferrowick
