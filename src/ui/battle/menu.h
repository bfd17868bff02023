#pragma once

#include "core/events/battle_events.h"
#include "ui/battle/booster_tray.h"
#include "ui/battle/skip_wave_panel.h"
#include "ui/battle/upgrade_buttons.h"
#include "ui/battle/wave_board.h"
#include "ui/framework/game_scene.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace ferrowick {

class DeckData;
class GLayerSlot;

/// The overlay above the field. Before a battle it leads to every other screen and sells the upgrades; during one it
/// shows the wave and the controls of speed, pause and auto-play. It tells the battle screen of the player's choices
/// through its callbacks.
class GLayerMenu : public GUILayer {
public:
    explicit GLayerMenu(GLayerSlot& deckBar);
    ~GLayerMenu() override;

    std::function<void()> changeDeckCallback;
    std::function<void()> battleCallback;
    std::function<void(bool isOffered)> skipWaveCallback;
    std::function<void()> toTownCallback;

    /// Shows the controls for before a battle or for during one.
    void handleLayout(bool isPreBattle);
    /// Starts the next wave or replays the last.
    void processBattleTouch(bool isReplay);

    /// Have the army take on changed bonuses, and the buttons follow.
    void reloadSkillPoint();
    void reloadMerchandise();
    void reloadFame();
    void reloadInfoRobotAndArcher() { upgrades_.markDirty(); }

    /// Reveals what the player's wave has unlocked, and starts the tutorials that come with it.
    void unlockFeature();
    /// Starts the tutorials that are due after a battle.
    void runTutorial();
    void showFameButton();
    void handleFameStar();
    /// Brings the world map back after one of its battles.
    void showMap(BattleEnd result);

    void update(float dt) override;
    bool backkey() override;
    void refreshTexts() override;

private:
    void onLayerEnter() override;

    // The controls: menu.cpp
    void bindNavigation();
    void bindBattleControls();
    void bindDeckPanel();
    void notifyTutorial(std::string_view event);
    void startEndlessBattle();
    void setDoubleSpeed(bool isDouble);
    void setExtended(bool isExtended);
    void toggleDeckPanel();
    void setDeckPanelOpen(bool isOpen);
    void onDeckChosen(DeckData& deck);
    void onShowTextInfo(const ShowTextInfoEvent& message);
    void flushSaves();

    // The looks: menu_looks.cpp
    void startDecorations();
    void showSpeedButton();
    void markCurrentDeck();
    void handleAutoPlayButton();
    void handleTextSkillPointRemain();
    /// Switches to the stored language, and has every open screen follow.
    static void onChangeLanguage();
    void handleLanguageFont();
    void markFreeSpin();

    // The screens that the buttons lead to: openings.cpp
    void openInvite();
    void openSettings();
    void openFame();
    void openSkillPoints();
    void openInventory();
    void openMap();
    void openBattleResult();
    void openLeaderboard();
    void openLuckyWheel();
    void openAutoPlay();
    void openBoosterDetail(int boosterId);
    void tellMapOfBattle();

    /// Opens a dialog unless one of its class is open, and passes the menu's updates on to it until it closes.
    template <class Screen, class... Arguments>
    Screen& openOnce(Arguments&&... arguments) {
        if (auto* open = GameScene::getCurrentScene()->findScreen<Screen>())
            return *open;
        Screen& screen = openDialog<Screen>(std::forward<Arguments>(arguments)...);
        updatedScreens_.emplace_back(&screen);
        return screen;
    }

    engine::Ref<GLayerSlot> deckBar_;
    View preBattle_;
    View inBattle_;
    UpgradeButtons upgrades_;
    WaveBoard waveBoard_;
    SkipWavePanel skipWave_;
    BoosterTray boosters_;
    /// The layout's buttons for the player's decks, as far as there are both.
    std::vector<View> deckButtons_;
    std::vector<ScreenRef<GUILayer>> updatedScreens_;
    bool isPreBattle_ = true;
    bool isExtended_ = false;
    /// The time and the last free spin for which the wheel's mark is right.
    std::time_t freeSpinCheckedAt_ = 0;
    std::string freeSpinTakenAt_;
};

} // namespace ferrowick
