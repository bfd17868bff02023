/*
 * Settles what a battle yields beyond its loot: the prize of a captured map, the coins offered for
 * a video, and the opening of fame. A map victory captures the map first, then lets its type pick
 * the award, and hands the prize out only after the commit. The video offer reads the battle's
 * coin counts and scales them by a multiplier drawn anew at each call.
 */
#include "game/rules/battle_rewards.h"

#include <algorithm>

#include "core/events/progress_events.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/merchandise_manager.h"
#include "game/quests/quest_manager.h"
#include "game/rules/stock.h"
#include "game/rules/world_map.h"

namespace ferrowick {
namespace {

constexpr int kFameWave = 25;

// The video's multiplier is a parabola over the wave, which stays at its peak.
constexpr int kVideoPeakWave = 5000;
// The peak lies at slope / (2 * bend) = 0.0012 / 0.00000024 = 5000, and there the curve gives 3 +
// 6 - 3 = 6. Change one of these numbers and kVideoPeakWave has to move with it.
constexpr double kVideoBase = 3;
constexpr double kVideoSlope = 0.0012;
constexpr double kVideoBend = 0.00000012;
constexpr double kVideoSpread = 0.2;
constexpr int kVideoBoosterFactor = 2;

const BlueprintData* awardBlueprint(const MapData& forest) {
    BrindorGame& game = BrindorGame::instance();
    BlueprintData* blueprint = game.getBlueprint(forest.getBlueprintId());
    if (!blueprint || blueprint->getIsCollected())
        return nullptr;
    blueprint->setIsCollected(true);
    game.insertBlueprint(*blueprint);
    // The blueprint is stored as collected either way; without a character it is merely not
    // announced.
    return blueprint->characterData ? blueprint : nullptr;
}

const TreasureData* awardTreasure(const MapData& dungeon) {
    TreasureData* treasure = BrindorGame::instance().getTreasure(dungeon.getTreasureId());
    if (!treasure)
        return nullptr;
    addToStock(*treasure, 1);
    publish(CollectTreasureEvent{});
    return treasure;
}

} // namespace

MapPrize claimMapVictory() {
    MapData* map = BrindorGame::instance().currentMap;
    if (!map)
        return {};
    Transaction victory;
    captureMap(*map);
    MapPrize prize;
    if (map->getType() == MapType::Forest)
        prize.blueprint = awardBlueprint(*map);
    else if (map->getType() == MapType::Dungeon)
        prize.treasure = awardTreasure(*map);
    return victory.commit() ? prize : MapPrize{};
}

float getAdsMultiplier() {
    // Beyond its peak the parabola would fall again, so later waves count as 5000.
    const double wave = std::min(BrindorGame::instance().account.getWave(), kVideoPeakWave);
    const double chance = kVideoSpread * (2 * engine::random::fraction() - 1);
    return static_cast<float>(kVideoBase + kVideoSlope * wave - kVideoBend * wave * wave + chance);
}

std::int64_t rollVideoReward(BattleEnd end) {
    const BattleData& battle = BrindorGame::instance().battleData;
    const std::int64_t coins = end == BattleEnd::Victory ? battle.getCoinTotal() : battle.getCoinEarn();
    const int boost = MerchandiseManager::instance().isX2CoinAds() ? kVideoBoosterFactor : 1;
    // With 1000 coins at wave 1000 the curve gives 3 + 1.2 - 0.12 = 4.08, so about 4080 coins
    // before chance, or 8160 with the booster.
    return static_cast<std::int64_t>(static_cast<double>(coins) * getAdsMultiplier() * boost);
}

bool isFameDue() { return BrindorGame::instance().account.getWave() >= kFameWave; }

bool unlockFame() {
    BrindorGame& game = BrindorGame::instance();
    Transaction opening;
    game.account.setIsUnlockedFame(true);
    game.saveAccount();
    QuestManager::instance().createEntryQuests();
    return opening.commit();
}

} // namespace ferrowick
