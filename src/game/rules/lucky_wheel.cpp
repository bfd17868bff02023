/*
 * Decides whether a spin can be paid for, takes the payment, draws a sector and hands its reward
 * to the account, the stock or the auto-play time. The check comes before the transaction, so a
 * refused spin has changed nothing. Coins, gems and the time of the free spin are changed in the
 * account first and written by one save just before the commit.
 */
#include "game/rules/lucky_wheel.h"

#include "core/text/date_time.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/rules/daily_bonus.h"
#include "game/rules/stock.h"

namespace ferrowick {
namespace {

constexpr int kWavesPerCoinStep = 5;

CommonItemData* ticketStock() { return BrindorGame::instance().getCommonItem(CommonItemData::kWheelTicketId); }

// Gems and coins are only added in memory here, so the caller must save the account afterwards;
// stock and auto-play time are written at once. A reward whose record is not found adds nothing.
void credit(const RewardData& reward, std::int64_t amount) {
    BrindorGame& game = BrindorGame::instance();
    const auto addTo = [amount](InventoryData* stock) {
        if (stock)
            addToStock(*stock, amount);
    };
    switch (reward.getRewardType()) {
    case RewardType::Coin: game.account.addCoin(amount); break;
    case RewardType::Gem: game.account.addGem(amount); break;
    case RewardType::Treasure: addTo(game.getTreasure(reward.getIdTreasure())); break;
    case RewardType::WheelItem:
    case RewardType::Ticket: addTo(game.getCommonItem(reward.getIdCommonItem())); break;
    case RewardType::AutoPlayTime:
        if (MerchandiseTypeData* autoPlay = game.getMerchandiseType(MerchandiseTypeData::kAutoPlay)) {
            autoPlay->setRemainingTime(autoPlay->getRemainingTime() + static_cast<float>(amount));
            game.updateMerchandiseType(*autoPlay);
        }
        break;
    default: break;
    }
}

} // namespace

bool isFreeSpinReady() { return isNewDaySince(BrindorGame::instance().account.getClaimRewardTime()); }

int wheelTickets() {
    const CommonItemData* tickets = ticketStock();
    return tickets ? tickets->getQuantity() : 0;
}

std::int64_t amountOf(const LuckyWheelRewardData& sector) {
    const std::int64_t value = sector.getValue();
    const bool isCoins = sector.getReward() && sector.getReward()->getRewardType() == RewardType::Coin;
    // The division drops the remainder: a value of 100 gives 200 coins at wave 12, and none below
    // wave 5.
    return isCoins ? value * (BrindorGame::instance().account.getWave() / kWavesPerCoinStep) : value;
}

std::optional<WheelPrize> spinWheel(SpinPayment payment) {
    BrindorGame& game = BrindorGame::instance();
    // A positive ticket count also proves that the ticket record exists, which the payment below
    // relies on when it dereferences ticketStock().
    const bool canPay = payment == SpinPayment::Free ? isFreeSpinReady() : wheelTickets() > 0;
    if (!canPay || game.luckyWheelRewards.empty())
        return std::nullopt;

    Transaction spin;
    if (payment == SpinPayment::Free)
        game.account.setClaimRewardTime(currentDateTime());
    else
        addToStock(*ticketStock(), -1);

    // The draw is a sector id, not an index, so ids are expected to run from 1 to the number of
    // sectors. An id without a sector or reward leaves the prize null with amount 0, and the spin
    // is still paid.
    WheelPrize prize{.sectorId = engine::random::between(1, static_cast<int>(game.luckyWheelRewards.size()))};
    if (const LuckyWheelRewardData* sector = game.getLuckyWheelReward(prize.sectorId); sector && sector->getReward()) {
        prize.reward = sector->getReward();
        prize.amount = amountOf(*sector);
        credit(*prize.reward, prize.amount);
    }
    game.saveAccount();
    return spin.commit() ? std::optional(prize) : std::nullopt;
}

} // namespace ferrowick
