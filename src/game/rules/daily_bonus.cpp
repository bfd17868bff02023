/*
 * Grants the tickets of the current fame rank once per local calendar day, judged by a moment
 * saved in the account. Stock and the new moment are written in one transaction, so the bonus and
 * its time stamp go together.
 */
#include "game/rules/daily_bonus.h"

#include <ctime>
#include <utility>

#include "core/text/date_time.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/rules/stock.h"

namespace ferrowick {
namespace {

// Pairs compare by year first and then by day, so 1 January (day 0) is later than 31 December of
// the year before.
std::pair<int, int> yearAndDayOf(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year, local.tm_yday};
}

} // namespace

bool isNewDaySince(const std::string& moment) {
    const std::time_t then = stringToDateTime(moment);
    return then == kNoDateTime || yearAndDayOf(engine::clock::now()) > yearAndDayOf(then);
}

std::vector<int> grantDailyBonus() {
    BrindorGame& game = BrindorGame::instance();
    if (!game.currentFame || !isNewDaySince(game.account.getBonusDailyRewardTime()))
        return {};

    Transaction bonus;
    std::vector<int> granted;
    for (const RewardData& reward : game.currentFame->rewards) {
        CommonItemData* item = game.getCommonItem(reward.getIdCommonItem());
        // Rewards other than tickets, and those whose item is unknown, add no entry to the result.
        if (reward.getRewardType() != RewardType::Ticket || !item)
            continue;
        granted.push_back(engine::random::between(reward.getMinValue(), reward.getMaxValue()));
        addToStock(*item, granted.back());
    }
    game.account.setBonusDailyRewardTime(currentDateTime());
    game.saveAccount();
    return bonus.commit() ? granted : std::vector<int>{};
}

} // namespace ferrowick
