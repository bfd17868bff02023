/*
 * Builds the game root: it claims the save, installs the design data, loads the topics and gives a
 * new player the first gadgets. The topics are bases of one object, so those that need another
 * receive a reference to that part of the same root. `restoreFromSave` later has the topics
 * restore themselves one by one and then announces the change.
 */
#include "game/brindor_game.h"

#include <array>
#include <string>
#include <string_view>

#include "core/ecs/system_manager.h"
#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "game/database/save_schema.h"
#include "game/database/sqlite_manager.h"
#include "platform/platforms_helper.h"

namespace ferrowick {
namespace {

struct StartingGadget {
    std::string_view id;
    int slot;
};

constexpr std::array<StartingGadget, 2> kStartingGadgets{{{"Gadget_ArrowShooter", 3}, {"Gadget_CartonBox", 2}}};

/// An answer may come after this game root has gone, so each handler asks for the root of the moment.
void registerHostHandlers() {
    PlatformsHelper& bridge = PlatformsHelper::instance();
    bridge.purchaseSuccessCallback.set(
        [](const std::string& productId) { BrindorGame::instance().onPurchaseSuccess(productId); });
    bridge.purchaseFailCallback.set(BrindorGame::onPurchaseFail);
    bridge.rewardedVideoCallback.set([] { BrindorGame::instance().onRewardedVideo(); });
    bridge.giftForReceiverCallback.set([](const std::string& giftKey, const std::string& refererUid) {
        BrindorGame::instance().onGiftForReceiver(giftKey, refererUid);
    });
    bridge.giftForInviterCallback.set([](int count) { BrindorGame::instance().onGiftForInviter(count); });
    bridge.notifyFromPlatformCallback.set(BrindorGame::onNotifyFromPlatform);
}

} // namespace

BrindorGame::BrindorGame()
    : Roster(static_cast<Profile&>(*this)),
      Decks(static_cast<Profile&>(*this)),
      Growth(static_cast<Profile&>(*this)),
      Armory(static_cast<Roster&>(*this)),
      Shop(static_cast<Profile&>(*this)),
      battleData(*this) {
    // The claim comes first: a second copy of the game must not touch the first one's game data either.
    SQLiteManager::instance().claimSave();
    SQLiteManager::instance().installGameData();
    loadSaveDataVersion();

    loadProfile();
    loadAllDeck();
    loadCharacter();
    loadGrowth();
    loadInventory(*this);
    loadArmory();
    loadWorld();
    loadBoosters();
    loadAllShop();
    // Needs the decks and characters loaded above, which the gift looks up and changes.
    if (!account.getIsAlreadyInitital())
        initGadget();

    setUpPlayAreas();
    // Comes last, since the handlers use the loaded game; if anything above throws, none is
    // registered.
    registerHostHandlers();
}

// The new statistics take the place of the old ones in the same member, so references to the old
// rows end here.
void BrindorGame::resetBattleData() { battleData = BattleData(*this); }

void BrindorGame::pauseGame() {
    SystemManager::instance().setIsPause(true);
    isPause_ = true;
}

void BrindorGame::resumeGame() {
    SystemManager::instance().setIsPause(false);
    isPause_ = false;
}

void BrindorGame::initGadget() {
    // The gadgets, their deck slots and the flag are saved together, so a failure cannot leave a
    // half-given gift marked as done.
    Transaction gift(Transaction::OnFailure::KeepMemory);
    for (const auto& [id, slot] : kStartingGadgets) {
        CharacterData* gadget = getCharacterData(id);
        if (!gadget)
            continue;
        gadget->setIsBought(true);
        insertCharacter(*gadget);
        if (!isEquip(*gadget))
            insertDeckCharacter(gadget->getCharacterType(), gadget->getBaseCharacter(), slot);
    }
    // Set even when a gadget was skipped for want of a record, so the gift is not tried again at
    // the next start.
    account.setIsAlreadyInitital(true);
    saveAccount();
    // This leaves the constructor, so no game runs on with a gift that its save does not hold.
    if (!gift.commit())
        throw SQLiteManager::errorIn(Database::Save, "a new game could not be written to it");
}

void BrindorGame::restoreFromSave() {
    restoreProfile();
    restoreDecks();
    restoreRoster();
    restoreGrowth();
    restoreInventory();
    restoreArmory();
    restoreWorld();
    restoreBoosters();
    // Published after all the restores, so that a listener does not read a half-restored state.
    publish(ChangeCoinGemEvent{});
}

} // namespace ferrowick
