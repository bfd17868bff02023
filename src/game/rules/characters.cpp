/*
 * Carries out the player's dealings with characters, fame beasts and worn equipment on the shared
 * game state. Prices and limits are checked against the account before a Transaction opens;
 * payment then goes through one helper that also saves the account. Promotion and its reset share
 * the code that swaps one form for another, and that in turn refits the equipment item by item.
 * Host logging waits until the commit has succeeded.
 */
#include "game/rules/characters.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "game/brindor_game.h"
#include "game/database/transaction.h"
#include "game/rules/deck_changes.h"
#include "platform/platforms_helper.h"

namespace ferrowick {
namespace {

constexpr std::int64_t kGemsPerFameBeastLevel = 2;

// Takes amounts to subtract, so callers pass positive prices and 0 for the currency not used. It
// saves the whole account, so other account fields set beforehand are saved along with the
// payment.
void charge(std::int64_t coins, std::int64_t gems) {
    BrindorGame& game = BrindorGame::instance();
    game.account.addCoin(-coins);
    game.account.addGem(-gems);
    game.saveAccount();
    publish(ChangeCoinGemEvent{});
}

void logLevelUp(const std::string& id, int level) {
    PlatformsHelper& bridge = PlatformsHelper::instance();
    bridge.logEvent("up_level", id, std::to_string(level));
    bridge.logEvent("up_level_second", "level", fmt::format("{}_{}", id, level));
}

// The new form replaces the old one at the same position in its roster list. The old form's
// equipment list is emptied before the loop starts, because fitEquipment erases each item from its
// wearer's list, which would otherwise be the very list being walked.
void switchForm(CharacterData& from, CharacterData& to) {
    BrindorGame& game = BrindorGame::instance();
    to.setIsBought(true);
    to.setCurrentLevel(from.getCurrentLevel());
    if (Roster::List* list = game.getCharacterList(from.getCharacterType()))
        std::ranges::replace(*list, &from, &to);
    game.updateCurrentPromotion(to);

    // An item names the form that wears it, not the base character.
    for (CraftedEquipmentData* item : std::exchange(from.craftedEquipments, {}))
        fitEquipment(to, *item, item->getTrayIndex());
}

// Only the wearer's list changes here. The item still names its wearer until the caller overwrites
// that, so this has to run before the new id is set.
void takeFromWearer(CraftedEquipmentData& item) {
    if (CharacterData* wearer = BrindorGame::instance().getCharacterData(item.getCharacterId()))
        std::erase(wearer->craftedEquipments, &item);
}

} // namespace

bool isForSale(const CharacterData& character) { return character.getIsBase() && !character.getIsBought(); }

CharacterOutcome buyCharacter(CharacterData& character, int slot) {
    BrindorGame& game = BrindorGame::instance();
    if (game.account.getCoin() < character.getBuyCoin())
        return CharacterOutcome::NoCoins;

    // placeInDeck opens a transaction of its own inside this one, so payment, ownership and deck
    // slot belong to one purchase.
    Transaction purchase;
    charge(character.getBuyCoin(), 0);
    character.setIsBought(true);
    game.insertCharacter(character);
    if (slot != kNoDeckSlot)
        placeInDeck(character, slot);
    if (!purchase.commit())
        return CharacterOutcome::Failed;
    PlatformsHelper::instance().logEvent("buy", "item_id", character.getId());
    return CharacterOutcome::Done;
}

std::int64_t levelUpCoins(const CharacterData& character, int levels) {
    return LevelFormulas::getUplevelPrice(static_cast<float>(character.getInitUpgradeCoin()),
                                          static_cast<float>(character.getUpgradeCoin()),
                                          character.getInitUpgradeLevel(), character.getCurrentLevel(), levels);
}

CharacterOutcome levelUpCharacter(CharacterData& character, int levels) {
    BrindorGame& game = BrindorGame::instance();
    const int level = character.getCurrentLevel();
    // The price depends on the current level, so it is worked out before the level is raised.
    const std::int64_t price = levelUpCoins(character, levels);
    // At wave 42 a character of level 38 can gain 4 levels but not 5. This check comes before the
    // one for coins, so a player short of both hears about the wave.
    if (level + levels > game.account.getWave())
        return CharacterOutcome::WaveTooLow;
    if (game.account.getCoin() < price)
        return CharacterOutcome::NoCoins;
    // kNoMaxLevel marks a character without a cap.
    if (character.getMaxLevel() != CharacterData::kNoMaxLevel && level >= character.getMaxLevel())
        return CharacterOutcome::AtMaxLevel;

    Transaction purchase;
    charge(price, 0);
    character.setCurrentLevel(level + levels);
    game.updateCharacter(character);
    return purchase.commit() ? CharacterOutcome::Done : CharacterOutcome::Failed;
}

void announceLevelUp(CharacterData& character) {
    publish(UpgradeCharacterEvent{.character = &character});
    logLevelUp(character.getId(), character.getCurrentLevel());
}

// The price does not grow with the level: 10 levels cost 20 gems at any point.
std::int64_t fameBeastLevelUpGems(int levels) { return kGemsPerFameBeastLevel * levels; }

CharacterOutcome levelUpFameBeasts(int levels) {
    BrindorGame& game = BrindorGame::instance();
    AccountData& account = game.account;
    const std::int64_t price = fameBeastLevelUpGems(levels);
    // With a beast level of 49 at wave 50, a step of 10 is allowed and leads to 59; at level 50 it
    // is refused.
    if (account.getFameBeastLevel() >= account.getWave())
        return CharacterOutcome::WaveTooLow;
    if (account.getGem() < price)
        return CharacterOutcome::NoGems;

    Transaction purchase;
    // This must precede charge, whose save of the account stores the new level too.
    account.setFameBeastLevel(account.getFameBeastLevel() + levels);
    charge(0, price);
    // The account holds the shared level, and the beasts are brought in line with it.
    for (CharacterData* beast : game.fameBeasts)
        beast->setCurrentLevel(account.getFameBeastLevel());
    if (!purchase.commit())
        return CharacterOutcome::Failed;
    logLevelUp(account.getFameBeast(), account.getFameBeastLevel());
    return CharacterOutcome::Done;
}

bool chooseFameBeast(const CharacterData& beast) {
    BrindorGame& game = BrindorGame::instance();
    Transaction choice;
    game.account.setFameBeast(beast.getId());
    game.saveAccount();
    return choice.commit();
}

CharacterOutcome promoteCharacter(CharacterData& current, const PromotionData& promotion) {
    BrindorGame& game = BrindorGame::instance();
    CharacterData* form = game.getCharacterData(promotion.getCharacter());
    if (!form)
        return CharacterOutcome::Failed;
    // The level is a condition and is not used up: switchForm hands it on to the new form
    // unchanged.
    if (current.getCurrentLevel() < promotion.getRequireLevel())
        return CharacterOutcome::LevelTooLow;
    if (game.account.getGem() < promotion.getUpgradeGem())
        return CharacterOutcome::NoGems;

    Transaction purchase;
    charge(0, promotion.getUpgradeGem());
    switchForm(current, *form);
    if (!purchase.commit())
        return CharacterOutcome::Failed;
    PlatformsHelper::instance().logEvent("promotion", "name", form->getId());
    return CharacterOutcome::Done;
}

CharacterOutcome resetPromotion(CharacterData& current, CharacterData& earlier) {
    Transaction reset;
    // Nothing is checked here, neither level nor gems; the caller chooses a form that may be
    // returned to.
    switchForm(current, earlier);
    return reset.commit() ? CharacterOutcome::Done : CharacterOutcome::Failed;
}

CraftedEquipmentData* equipmentOnTray(const CharacterData& hero, int tray) {
    const auto found = std::ranges::find(hero.craftedEquipments, tray, &CraftedEquipmentData::getTrayIndex);
    return found == hero.craftedEquipments.end() ? nullptr : *found;
}

// The item leaves its present wearer first, even when that is this same hero. Otherwise, refitting
// it to its own tray would find the item itself as the old occupant and strip it.
bool fitEquipment(CharacterData& hero, CraftedEquipmentData& item, int tray) {
    Transaction fitting;
    takeFromWearer(item);
    if (CraftedEquipmentData* old = equipmentOnTray(hero, tray))
        removeEquipment(*old);
    // The hero's list and the item's own id and tray describe the same fact twice, so they change
    // together.
    hero.craftedEquipments.push_back(&item);
    item.setCharacterId(hero.getId());
    item.setTrayIndex(tray);
    BrindorGame::instance().updateCraftedEquipment(item);
    return fitting.commit();
}

bool removeEquipment(CraftedEquipmentData& item) {
    Transaction removal;
    // The wearer is found through the item's character id, which is cleared only afterwards.
    takeFromWearer(item);
    item.setCharacterId({});
    item.setTrayIndex(CraftedEquipmentData::kNoTray);
    BrindorGame::instance().updateCraftedEquipment(item);
    return removal.commit();
}

} // namespace ferrowick
