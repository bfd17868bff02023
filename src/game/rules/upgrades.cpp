/*
 * Prices robot and archer levels from two tables of segments, sells them for coins and announces
 * the result as events. A purchase works out the price at the current level, takes the coins,
 * stores the new level in the account and then asks the battle to reload the army from it. The
 * price depends on the stored level, so it has to be known before that level moves.
 */
#include "game/rules/upgrades.h"

#include <span>
#include <string>

#include "core/events/battle_events.h"
#include "core/events/progress_events.h"
#include "game/brindor_game.h"
#include "platform/platforms_helper.h"

namespace ferrowick {
namespace {

/// From `level` on, a level costs `price`, and each further one `increment` more.
struct PriceSegment {
    int level;
    std::int64_t price;
    std::int64_t increment;
};

// Rows must rise by level, because the search only walks forward. The last row has no end and
// prices every level from 45 on.
constexpr PriceSegment kRobotPrices[] = {
    {1, 100, 50},    {2, 200, 150},     {4, 500, 200},     {7, 1100, 300},    {10, 2000, 500},
    {18, 6000, 750}, {30, 15000, 1000}, {35, 20000, 1500}, {45, 35000, 2000},
};

constexpr PriceSegment kArcherPrices[] = {
    {1, 50, 25},     {3, 100, 50},    {31, 1500, 100}, {41, 2500, 200},   {46, 3500, 250},
    {54, 5500, 300}, {59, 7000, 400}, {64, 9000, 500}, {70, 12000, 1000}, {75, 17000, 1500},
};

std::int64_t priceOfLevels(std::span<const PriceSegment> segments, std::int64_t first, int count) {
    std::int64_t total = 0;
    for (std::int64_t level = first; level < first + count; ++level) {
        // Drops the segments that the level has passed. The span is a copy, so the table stays
        // whole, and the last segment is kept so that front() is valid.
        while (segments.size() > 1 && segments[1].level <= level)
            segments = segments.subspan(1);
        const PriceSegment& segment = segments.front();
        // Two robot levels from 3: level 3 falls in {2, 200, 150} and costs 200 + 1 * 150 = 350,
        // level 4 opens {4, 500, 200} and costs 500, so the total is 850.
        total += segment.price + (level - segment.level) * segment.increment;
    }
    return total;
}

} // namespace

std::int64_t getRobotUpgradeCoin(int level, int count) { return priceOfLevels(kRobotPrices, level, count); }

std::int64_t getArcherUpgradeCoin(int level, int count) { return priceOfLevels(kArcherPrices, level, count); }

int upgradeLevel(Upgrade upgrade) {
    const AccountData& account = BrindorGame::instance().account;
    return upgrade == Upgrade::Robot ? account.getRobotLevel() : account.getArcherLevel();
}

std::int64_t upgradePrice(Upgrade upgrade, int count) {
    const int level = upgradeLevel(upgrade);
    return upgrade == Upgrade::Robot ? getRobotUpgradeCoin(level, count) : getArcherUpgradeCoin(level, count);
}

bool buyUpgrade(Upgrade upgrade, int count) {
    BrindorGame& game = BrindorGame::instance();
    const std::int64_t price = upgradePrice(upgrade, count);
    if (game.account.getCoin() < price)
        return false;

    game.account.addCoin(-price);
    publish(ChangeCoinGemEvent{});
    // The level moves once for the whole purchase, so the army reloads once: 5 levels from 10 go
    // straight to 15.
    const int level = upgradeLevel(upgrade) + count;
    if (upgrade == Upgrade::Robot) {
        game.account.setRobotLevel(level);
        game.updateRobotHeightLevel();
        reloadRobot(true);
    } else {
        game.account.setArcherLevel(level);
    }
    // A robot that has grown a storey lifts the archers with it.
    reloadArcher(upgrade == Upgrade::Archer);
    PlatformsHelper::instance().logEvent(upgrade == Upgrade::Robot ? "robot" : "archer", "level",
                                         std::to_string(level));
    return true;
}

void reloadRobot(bool isPaid) { publish(ReloadRobotEvent{.level = upgradeLevel(Upgrade::Robot), .isUpgrade = isPaid}); }

void reloadArcher(bool isPaid) {
    publish(ReloadArcherEvent{.level = upgradeLevel(Upgrade::Archer), .isUpgrade = isPaid});
}

} // namespace ferrowick
