// Every way from the battle screen, its menu and its HUD to the game's other screens.

#include "ui/battle/auto_play_dialog.h"
#include "ui/battle/battle_result.h"
#include "ui/battle/battle_screen.h"
#include "ui/battle/hud.h"
#include "ui/battle/menu.h"
#include "ui/hero/fame/fame_screen.h"
#include "ui/hero/inventory/inventory_screen.h"
#include "ui/settings/leaderboard_screen.h"
#include "ui/settings/prompts.h"
#include "ui/settings/settings_screen.h"
#include "ui/world/lucky_wheel_screen.h"
#include "ui/world/map/map_screen.h"
#include "ui/world/shop_screen.h"
#include "ui/world/skill_point_screen.h"
#include "ui/world/town/booster_detail.h"
#include "ui/world/town/town_screen.h"

namespace ferrowick {

// Fame and belongings

void GLayerMenu::openFame() {
    // If the screen is already open, openOnce returns that one, and its callbacks are simply set
    // again.
    GLayerFame& fame = openOnce<GLayerFame>();
    fame.rankUpCallback = [this] { reloadFame(); };
    fame.rewardCallback = [this] { handleFameStar(); };
}

// Goes through openDialog directly, so the menu neither looks for an open inventory nor passes its
// updates on to it.
void GLayerMenu::openInventory() { openDialog<GLayerInventory>(); }

void GLayerMenu::openSkillPoints() {
    openDialog<GLayerSkillPoint>().reloadSkillPointCallback = [this] { reloadSkillPoint(); };
}

// The world map

void GLayerMenu::openMap() {
    // A fight started from the map runs battleCallback but publishes no BeginBattleEvent from
    // here.
    openOnce<GLayerMap>().onFightCallback = [this] { battleCallback(); };
}

// Does nothing when no map is open. After a victory the unlocking is checked before the map is
// shown again.
void GLayerMenu::showMap(BattleEnd result) {
    auto* map = GameScene::getCurrentScene()->findScreen<GLayerMap>();
    if (!map)
        return;
    if (result == BattleEnd::Victory)
        map->checkUnlockMap();
    map->setVisible(true);
}

// Called from handleLayout once isPreBattle_ has its new value.
void GLayerMenu::tellMapOfBattle() {
    if (auto* map = GameScene::getCurrentScene()->findScreen<GLayerMap>())
        map->setIsPreBattle(isPreBattle_);
}

// The town and its trade

void GLayerGamePlay::openTown() {
    // Not modal and at z 0, unlike the invite screen, which opens at kOverlayZ.
    auto& town = openScreen<GLayerTown>({.modal = false, .z = 0});
    town.toBattleFieldCallback = [this] { onToBattleFieldTouch(); };
    town_ = &town;
}

void GLayerHUD::openShop(PackType tab) { openDialog<GLayerShop>(tab, isPreBattle_); }

void GLayerMenu::openLuckyWheel() { openOnce<GLayerLuckyWheel>(); }

// If a detail dialog is already open, openOnce returns it unchanged and both arguments go unused.
void GLayerMenu::openBoosterDetail(int boosterId) { openOnce<GLayerMerchandiseDetail>(boosterId, isPreBattle_); }

// Battles

void GLayerMenu::openAutoPlay() {
    // Auto-play may have been switched in the dialog, so the button's shading is brought up to
    // date when it closes.
    openOnce<GLayerAutoPlay>().closeCallback = [this] { handleAutoPlayButton(); };
}

void GLayerMenu::openBattleResult() { openDialog<GLayerBattleResult>(); }

// Settings and other players

void GLayerMenu::openSettings() { openDialog<GLayerSetting>().callbackChangeLanguage = onChangeLanguage; }

void GLayerMenu::openLeaderboard() { openDialog<GLayerRanking>(); }

void GLayerMenu::openInvite() { openScreen<GLayerInvite>({.z = kOverlayZ}); }

} // namespace ferrowick
