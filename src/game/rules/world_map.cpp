/*
 * Decides which places show, records victories and pays castle taxes. Each map carries a saved
 * start time and a flag that says its period has run out; captures and tax collection write the
 * start time in a transaction and change the flag only after the commit. In between, followPeriods
 * brings the flags in line with the clock, and the tax functions rely on the flag alone.
 */
#include "game/rules/world_map.h"

#include "core/events/progress_events.h"
#include "core/text/date_time.h"
#include "game/brindor_game.h"

namespace ferrowick {
namespace {

/// The start of a period that has run out already.
constexpr const char* kLongAgo = "1990-01-01 00:00:00";

} // namespace

bool isRevealed(const MapData& map) {
    if (map.getRequireMap() == MapData::kNoRequiredMap)
        return true;
    const MapData* required = BrindorGame::instance().getMap(map.getRequireMap());
    // A required id that matches no map keeps the place hidden.
    return required && required->isCaptured();
}

BattleMode battleModeOf(const MapData& map) {
    switch (map.getType()) {
    case MapType::Castle: return BattleMode::Castle;
    case MapType::Forest: return BattleMode::Forest;
    case MapType::Dungeon: return BattleMode::Dungeon;
    default: return BattleMode::Wave;
    }
}

bool isOnWorldMap(BattleMode mode) {
    return mode == BattleMode::Castle || mode == BattleMode::Forest || mode == BattleMode::Dungeon;
}

bool captureMap(MapData& map) {
    // Read before the map changes, because it later chooses between inserting a row and updating
    // one.
    const bool isFirst = !map.isCaptured();
    // A castle at its top level has nothing left to raise: the victory counts as a success, but
    // nothing is saved and its tax period runs on.
    if (!isFirst && map.getType() == MapType::Castle && map.getCurrentLevel() >= map.getMaxLevel())
        return true;

    BrindorGame& game = BrindorGame::instance();
    Transaction capture;
    map.setCurrentLevel(map.getCurrentLevel() + 1);
    // A dungeon starts a new period with every capture. Other places get a start time only on the
    // first one, and it lies so far back that the period is already over; later captures leave a
    // castle's running period alone.
    if (map.getType() == MapType::Dungeon)
        map.setStartTime(currentDateTime());
    else if (isFirst)
        map.setStartTime(kLongAgo);
    if (isFirst)
        game.insertMap(map);
    else
        game.updateMap(map);
    if (!capture.commit())
        return false;

    // A dungeon's rest starts now; a castle taken for the first time pays at once, as a forest counts as paid.
    if (map.getType() == MapType::Dungeon)
        map.setIsCompleteTaxTime(map.getSecondsLeft() == 0);
    else if (isFirst || (map.getType() == MapType::Castle && map.getSecondsLeft() == 0))
        map.setIsCompleteTaxTime(true);
    return true;
}

void followPeriods(int zone) {
    for (MapData& map : BrindorGame::instance().maps) {
        // A castle needs its own capture, while a dungeon only has to be revealed. Forests have no
        // period, so their flags are left alone.
        const bool hasPeriod =
            map.getType() == MapType::Castle ? map.isCaptured() : map.getType() == MapType::Dungeon && isRevealed(map);
        if (map.getZone() == zone && hasPeriod)
            map.setIsCompleteTaxTime(map.getSecondsLeft() == 0);
    }
}

bool isTaxReady(const MapData& map) {
    return map.getType() == MapType::Castle && map.isCaptured() && map.getIsCompleteTaxTime();
}

std::vector<MapData*> readyCastles() {
    std::vector<MapData*> castles;
    for (MapData& map : BrindorGame::instance().maps)
        if (isTaxReady(map))
            castles.push_back(&map);
    return castles;
}

std::int64_t totalTax(const std::vector<MapData*>& castles) {
    std::int64_t total = 0;
    for (const MapData* castle : castles)
        total += castle->getTax();
    return total;
}

bool collectTaxes(const std::vector<MapData*>& castles) {
    // Having nothing to collect is still a success, and the event goes out with its default
    // amount.
    if (castles.empty()) {
        publish(CollectTaxEvent{});
        return true;
    }

    BrindorGame& game = BrindorGame::instance();
    const std::int64_t total = totalTax(castles);
    Transaction collection;
    game.account.addCoin(total);
    game.saveAccount();
    for (MapData* castle : castles) {
        castle->setStartTime(currentDateTime());
        game.updateMap(*castle);
    }
    publish(CollectTaxEvent{.coin = total});
    if (!collection.commit())
        return false;
    // Cleared only after the commit, so a failed collection leaves the castles marked as ready.
    for (MapData* castle : castles)
        castle->setIsCompleteTaxTime(false);
    publish(ChangeCoinGemEvent{});
    return true;
}

} // namespace ferrowick
