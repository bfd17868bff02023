/*
 * Opens a chest: takes it and its keys from stock, turns its rewards into credited prizes, and
 * announces the money once all is saved. Each reward is resolved to an item where its type has
 * one, then gets a drawn amount, then goes to the account or into stock. Account changes gather in
 * memory and are saved once after the last reward.
 */
#include "game/rules/chests.h"

#include <optional>

#include "core/events/progress_events.h"
#include "core/math/pick.h"
#include "game/brindor_game.h"
#include "game/rules/fame.h"
#include "game/rules/stock.h"

namespace ferrowick {
namespace {

constexpr int kWavesPerCoinStep = 5;
/// Weapon billets are rarer: a pick that gives one is repeated this often.
constexpr int kWeaponRepicks = 2;

// Repicking stops at the first billet that is no weapon, so a weapon results only from three
// weapon picks in a row. If half of the picks give weapons, 1 in 8 calls does. Null when no billet
// has the quality.
BilletData* pickBillet(int quality) {
    std::vector<BilletData*> candidates;
    for (BilletData& billet : BrindorGame::instance().billets) {
        if (billet.getQuality() == quality)
            candidates.push_back(&billet);
    }
    if (candidates.empty())
        return nullptr;

    BilletData* picked = pickOne(candidates);
    for (int repick = 0; repick < kWeaponRepicks && picked->getIsWeapon(); ++repick)
        picked = pickOne(candidates);
    return picked;
}

/// Null when the reward is no item, or names none.
InventoryData* itemOf(const RewardData& reward) {
    BrindorGame& game = BrindorGame::instance();
    switch (reward.getRewardType()) {
    case RewardType::Treasure: return game.getTreasure(reward.getIdTreasure());
    case RewardType::Merchandise: return game.getMerchandise(reward.getIdMerchandise());
    case RewardType::BilletQuality1: return pickBillet(1);
    case RewardType::BilletQuality2: return pickBillet(2);
    case RewardType::BilletQuality3: return pickBillet(3);
    case RewardType::ChestItem: return game.getCommonItem(reward.getIdCommonItem());
    default: return nullptr;
    }
}

/// The rewards whose amount is drawn only once their item is known.
bool drawsAmountForItem(RewardType type) {
    // For these types a missing item ends credit before any amount is drawn. A missing treasure is
    // noticed only after the draw.
    switch (type) {
    case RewardType::Merchandise:
    case RewardType::BilletQuality1:
    case RewardType::BilletQuality2:
    case RewardType::BilletQuality3:
    case RewardType::ChestItem: return true;
    default: return false;
    }
}

// Empty when the reward yields nothing, such as a type that this switch and itemOf do not know.
// The caller must save the account afterwards, since coins, gems and fame are only changed in
// memory here.
std::optional<Prize> credit(const RewardData& reward) {
    AccountData& account = BrindorGame::instance().account;
    InventoryData* item = itemOf(reward);
    if (!item && drawsAmountForItem(reward.getRewardType()))
        return std::nullopt;
    const int amount = engine::random::between(reward.getMinValue(), reward.getMaxValue());
    // The prize points to the reward instead of copying it, so the chest's reward data has to
    // outlive the prize.
    Prize prize{&reward, amount, item};
    switch (reward.getRewardType()) {
    case RewardType::Coin:
        // The prize carries the coins after scaling by wave, so what is announced matches what was
        // credited.
        prize.amount = getRealCoin(amount);
        account.addCoin(prize.amount);
        break;
    case RewardType::Gem: account.addGem(amount); break;
    case RewardType::FamePoint: addFamePoints(amount); break;
    default:
        if (!item)
            return std::nullopt;
        addToStock(*item, amount);
        if (item->as<TreasureData>())
            publish(CollectTreasureEvent{});
    }
    return prize;
}

void announceMoney(const Prize& prize) {
    if (prize.reward->getRewardType() == RewardType::Coin)
        publish(ChangeCoinGemEvent{.isShowGain = true, .coin = prize.amount});
    else if (prize.reward->getRewardType() == RewardType::Gem)
        publish(ChangeCoinGemEvent{.isShowGain = true, .gem = prize.amount});
}

} // namespace

int chestKeyCount() {
    const CommonItemData* key = BrindorGame::instance().getCommonItem(CommonItemData::kChestKeyId);
    return key ? key->getQuantity() : 0;
}

std::int64_t getRealCoin(int amount) {
    // The division drops the remainder, so the worth rises every 5 waves: an amount of 10 gives 40
    // coins at waves 20 to 24 and 50 at wave 25. Below wave 5 the factor is 0.
    return std::int64_t{amount} * (BrindorGame::instance().account.getWave() / kWavesPerCoinStep);
}

OpenedChest openChest(TreasureData& chest) {
    if (chest.getQuantity() < 1)
        return {ChestOutcome::Failed};
    // A missing key item counts as 0 keys, which still opens a chest that requires none.
    if (chestKeyCount() < chest.getKeyRequire())
        return {ChestOutcome::NoKeys};

    BrindorGame& game = BrindorGame::instance();
    Transaction opening;
    addToStock(chest, -1);
    if (CommonItemData* key = game.getCommonItem(CommonItemData::kChestKeyId))
        addToStock(*key, -chest.getKeyRequire());

    OpenedChest opened{ChestOutcome::Opened};
    // A reward that yields nothing is left out of the prizes, and the chest is spent all the same.
    for (const RewardData* reward : chest.getRewardData()) {
        if (const auto prize = credit(*reward))
            opened.prizes.push_back(*prize);
    }
    game.saveAccount();
    if (!opening.commit())
        return {ChestOutcome::Failed};

    // Money is announced only after the commit, so a failed opening shows no gain.
    for (const Prize& prize : opened.prizes)
        announceMoney(prize);
    return opened;
}

} // namespace ferrowick
