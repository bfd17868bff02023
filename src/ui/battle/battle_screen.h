#pragma once

#include "core/events/battle_events.h"
#include "engine/ui/touch.h"
#include "ui/framework/gui_layer.h"
#include "ui/framework/tutorial_overlays.h"

namespace ferrowick {

class Backdrop;
class GLayerHUD;
class GLayerMenu;
class GLayerSlot;

/// The root screen for as long as the game runs. The battle's objects are drawn into it, its update is the game's frame
/// loop, and it switches the menu, the HUD and the deck bar between a battle and the time before one.
class GLayerGamePlay : public GUILayer, public engine::TouchTarget {
public:
    GLayerGamePlay();
    ~GLayerGamePlay() override;

    /// Of the battle in progress, or of the last one.
    BattleMode getBattleMode() const { return battleMode_; }
    BattleEnd getTypeEnd() const { return typeEnd_; }

    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    // Starting
    void onLayerEnter() override;
    void bindHostAnswers();
    void showOverlays();
    void createBattleManager();

    // Into a battle and back
    void onBattleTouch();
    void onBeginBattle(const BeginBattleEvent& battle);
    void onEndBattle(const EndBattleEvent& end);
    void setIsPreBattle(bool isPreBattle);
    void resetGame();

    // After a victory or a defeat
    void showEndGame();
    void onEndGameLayerRemoved();
    void offerRewardVideo();
    void reportVictory();

    // The town
    void onToTownTouch();
    void onToBattleFieldTouch();
    void openTown();

    engine::Ref<Backdrop> backdrop_;
    engine::Ref<GLayerMenu> menu_;
    engine::Ref<GLayerHUD> hud_;
    engine::Ref<GLayerSlot> deckBar_;
    ScreenRef<GUILayer> town_;
    TutorialOverlays tutorialOverlays_;

    BattleMode battleMode_ = BattleMode::Wave;
    BattleEnd typeEnd_ = BattleEnd::Interrupted;
    /// The first video of a run is offered without waiting for any battles.
    bool isVideoWanted_ = true;
    int battlesSinceVideo_ = 0;
};

} // namespace ferrowick
