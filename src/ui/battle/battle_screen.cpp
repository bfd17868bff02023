/*
 * The game's root screen: it starts everything up, drives the frame loop and moves between the
 * time before a battle, the battle and the town. Entering the layer applies the settings, builds
 * the overlays and the battle manager, and ends in resetGame, which prepares the field. From there
 * BeginBattleEvent and EndBattleEvent steer it, and a battle's end leads back to resetGame, at
 * once if it was interrupted and otherwise after the end dialog. The overlays exist only once
 * showOverlays has run, and most methods here use them unchecked.
 */
#include "ui/battle/battle_screen.h"

#include "components/effects/battle_state.h"
#include "core/ecs/system_manager.h"
#include "core/events/object_events.h"
#include "core/prefab/spawn.h"
#include "core/scene/layer_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/key_value_store.h"
#include "engine/runtime/device.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/merchandise_manager.h"
#include "game/quests/quest_manager.h"
#include "game/rules/battle_rewards.h"
#include "game/rules/upgrades.h"
#include "game/rules/world_map.h"
#include "platform/platforms_helper.h"
#include "render/shaders/post_process.h"
#include "render/shaders/shader_ui_manager.h"
#include "ui/battle/backdrop.h"
#include "ui/battle/deck_bar.h"
#include "ui/battle/game_speed.h"
#include "ui/battle/hud.h"
#include "ui/battle/menu.h"
#include "ui/framework/notifications.h"
#include "ui/settings/volume.h"

#include <limits>

namespace ferrowick {
namespace {

// The lowest possible order, so that whatever else is drawn into the field lies in front of the
// landscape.
constexpr int kBackdropZ = std::numeric_limits<int>::min();

void applySettings() {
    BrindorGame& game = BrindorGame::instance();
    SettingData& setting = game.setting;
    // Only while no language has been chosen does the device decide; its answer is saved and
    // counts as the choice from then on.
    if (setting.getLanguage() == SettingData::kLanguageNotChosen)
        setting.setLanguage(static_cast<int>(languageForCode(engine::deviceLanguageCode())));
    game.saveSetting();
    LanguageManager::instance().loadLanguage(static_cast<LanguageTypez>(setting.getLanguage()));
    applyVolume(AudioChannel::Effects, setting.getSoundVolume());
    applyVolume(AudioChannel::Music, setting.getMusicVolume());
}

// Does nothing until fame is due. Then it loads the quests if fame is already unlocked, and
// otherwise unlocks it.
void startQuests() {
    if (!isFameDue())
        return;
    if (BrindorGame::instance().account.getIsUnlockedFame())
        QuestManager::instance().loadQuest();
    else
        unlockFame();
}

// The position is in the field's own coordinates, so the sideways shift of a wide screen is
// already taken out of it.
void publishTouch(const engine::Node& field, const engine::Touch& touch, TouchPhase phase) {
    publish(TouchEvent{.touch = &touch, .position = field.toLocal(touch.location), .phase = phase});
}

} // namespace

GLayerGamePlay::GLayerGamePlay() : backdrop_(engine::makeRef<Backdrop>()) {
    setName("GLayerGamePlay");
    addChild(backdrop_, kBackdropZ);
    LayerManager::instance().addLayer(this, "gameplay");
    // A wide screen shows its extra landscape behind the robot, so that the monsters' way is as long on every screen.
    setPositionX(PlayAreas::getExtraWidth());
    // A child's position is relative to the field, so the opposite shift cancels the parent's: 100
    // and -100 put the backdrop at 0.
    backdrop_->setPositionX(-PlayAreas::getExtraWidth());
    setUpdateEnabled(true);

    subscribe(&GLayerGamePlay::onEndBattle);
    subscribe(&GLayerGamePlay::onBeginBattle);
    subscribe<SystemStatusEvent>([this](const SystemStatusEvent& status) { backdrop_->setPaused(status.isPause); });
}

// Defined here, where the types behind the Ref members are complete; the header only declares
// them.
GLayerGamePlay::~GLayerGamePlay() = default;

// The order matters. The language is loaded before the overlays are built, the host's callbacks
// are bound before it is asked for anything, and resetGame comes after the overlays that it
// reloads.
void GLayerGamePlay::onLayerEnter() {
    applySettings();
    startQuests();
    bindHostAnswers();
    GLayerNotificationWatchAds::loadAd();
    showOverlays();
    createBattleManager();
    resetGame();

    PlatformsHelper& host = PlatformsHelper::instance();
    host.consumeRestore();
    host.receiveGiftLink();
    host.receiveGiftShare();
}

void GLayerGamePlay::bindHostAnswers() {
    PlatformsHelper& host = PlatformsHelper::instance();
    // The count of battles starts over, and the next offer has to wait for it, unlike the first
    // one of a run.
    bindSlot(host.resetRewardVideoCallback, [this] {
        battlesSinceVideo_ = 0;
        isVideoWanted_ = false;
        engine::audio::resumeAll();
    });
    // Forgotten, the referrer is not credited again.
    bindSlot(host.increaseReceiverLinkCallback, [] { engine::store::setString(kRefererUidKey, ""); });
    bindSlot(GLayerNotificationWatchAds::instance().watchAdsCallback, [this] { battlesSinceVideo_ = 0; });
}

void GLayerGamePlay::showOverlays() {
    deckBar_ = engine::makeRef<GLayerSlot>();
    deckBar_->onAddRemoveCharacterCallback = [this] { menu_->reloadInfoRobotAndArcher(); };

    // The menu takes a reference to the deck bar, which must therefore exist first. The deck bar's
    // callback reaches the menu through this, and so finds it when called.
    menu_ = engine::makeRef<GLayerMenu>(*deckBar_);
    menu_->changeDeckCallback = [this] {
        publish(RemoveAllCharacterEvent{});
        deckBar_->reloadCharacter();
    };
    menu_->battleCallback = [this] { onBattleTouch(); };
    menu_->skipWaveCallback = [this](bool isOffered) { backdrop_->setScrolling(isOffered); };
    menu_->toTownCallback = [this] { onToTownTouch(); };

    hud_ = engine::makeRef<GLayerHUD>();

    menu_->showLayer(true, kDialogZ);
    hud_->showLayer(false, kDialogZ);
    deckBar_->showLayer(true, kDialogZ);
}

void GLayerGamePlay::createBattleManager() {
    if (auto* manager = componentOf<BrindorManagerComp>(spawn("BrindorManager")))
        manager->setGLayerGamePlay(this);
}

void GLayerGamePlay::update(float dt) {
    // The systems get their frame even while the game is paused; the overlays, the town and the
    // shaders below do not.
    SystemManager::instance().update(dt);
    if (BrindorGame::instance().isPause())
        return;
    deckBar_->update(dt);
    menu_->update(dt);
    if (town_)
        town_->update(dt);
    ShaderUIManager::instance().update(dt);
    ShaderPostEffectManager::instance().update(dt);
}

bool GLayerGamePlay::onTouchBegan(const engine::Touch& touch) {
    publishTouch(*this, touch, TouchPhase::Began);
    return true;
}

void GLayerGamePlay::onTouchMoved(const engine::Touch& touch) { publishTouch(*this, touch, TouchPhase::Moved); }

void GLayerGamePlay::onTouchEnded(const engine::Touch& touch) { publishTouch(*this, touch, TouchPhase::Ended); }

// Clears the last battle's statistics before a new one. The battle's mode is not known here; it
// arrives with BeginBattleEvent.
void GLayerGamePlay::onBattleTouch() {
    BrindorGame::instance().resetBattleData();
    GLayerNotificationWatchAds::instance().hideMesseage();
    applyGameSpeed();
    setIsPreBattle(false);
}

void GLayerGamePlay::onBeginBattle(const BeginBattleEvent& battle) {
    TutorialManager::instance().runTutorial(deckBar_, tutorial_id::kGadgetSkill);
    battleMode_ = battle.battleMode;
    // Repeats what onBattleTouch did, so that a battle which begins without that touch finds the
    // same layout.
    GLayerNotificationWatchAds::instance().hideMesseage();
    setIsPreBattle(false);
    // Tells listeners the current state at the start, since the event is otherwise sent only on a
    // change.
    publish(ChangeAutoEvent{.isAuto = MerchandiseManager::instance().isAutoPlayOn()});
    if (battleMode_ == BattleMode::Dungeon)
        backdrop_->setScenery(Backdrop::Scenery::Cave);
}

void GLayerGamePlay::onEndBattle(const EndBattleEvent& end) {
    // Stored before the branch, because resetGame hands it to the map and the end dialog is opened
    // with it.
    typeEnd_ = end.typeEnd;
    if (typeEnd_ == BattleEnd::Interrupted)
        resetGame();
    else
        showEndGame();
}

void GLayerGamePlay::setIsPreBattle(bool isPreBattle) {
    deckBar_->setVisible(isPreBattle);
    menu_->handleLayout(isPreBattle);
    hud_->setIsPreBattle(isPreBattle);
}

// Also runs once at the start, when the mode and the end still have their initial values, Wave and
// Interrupted. The events go out first, so that robot, deck and archers are reloaded into a field
// that has already been reset.
void GLayerGamePlay::resetGame() {
    backdrop_->setScenery(Backdrop::Scenery::Meadow);
    publish(ResetGameEvent{});
    publish(InitGameEvent{});

    reloadRobot(false);
    deckBar_->reloadCharacter();
    reloadArcher(false);
    menu_->reloadSkillPoint();
    menu_->reloadMerchandise();
    if (BrindorGame::instance().account.getIsUnlockedFame())
        menu_->reloadFame();

    if (isOnWorldMap(battleMode_))
        menu_->showMap(typeEnd_);
    setIsPreBattle(true);
}

void GLayerGamePlay::onToTownTouch() {
    const float offScreen = contentSize().width;
    if (PlayAreas::isWideScreen())
        setPositionX(offScreen);
    menu_->setVisible(false);
    hud_->showSimple();
    // Moved away rather than hidden, which leaves its visibility to setIsPreBattle.
    deckBar_->setPositionX(offScreen);
    // A town that is still open is kept, so a second touch does not stack another on it.
    if (!town_)
        openTown();
}

// Undoes onToTownTouch step by step. The field returns to its wide-screen shift, not to 0, and the
// deck is read again.
void GLayerGamePlay::onToBattleFieldTouch() {
    setPositionX(PlayAreas::getExtraWidth());
    deckBar_->setPositionX(0);
    menu_->setVisible(true);
    hud_->showFull();
    deckBar_->reloadCharacter();
}

} // namespace ferrowick
