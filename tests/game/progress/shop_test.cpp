/*
 * Checks that coins and gems reach the save exactly once, whether they come from purchases, videos
 * or gifts. Answers from the host arrive through PlatformsHelper and wait in the game thread's
 * queue until balance() drains it; other tests call the game's handlers directly to make a write
 * fail. Credits that could not be saved, failed actions and the highest balance are followed
 * through as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <limits>

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "engine/base/game_thread.h"
#include "engine/base/key_value_store.h"
#include "game/brindor_game.h"
#include "game/database/transaction.h"
#include "game/rules/upgrades.h"
#include "platform/platforms_helper.h"
#include "support/captured_log.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;

class GameShop : public testing::Test {
protected:
    /// The saved coins and gems once the host's answers are through.
    std::string balance() {
        // Without this, the save would be read before the queued credits are applied.
        engine::drainGameThreadQueue();
        return save.read("SELECT CAST(Coin AS INTEGER), CAST(Gem AS INTEGER) FROM Account");
    }

    test::PreparedSave save{test::kSmallDesign};
    BrindorGame& game = save.atWave(5).start();
};

TEST_F(GameShop, CoinPacksGrowWithTheWaveAndAreNeverNegative) {
    // Waves 4 and 9 pay the same and wave 10 pays more; 509 and 510 test such a step again, far
    // into the game.
    const int cases[][2] = {{4, 1000}, {9, 1000}, {10, 36275}, {509, 6'251'000}, {510, 6'341'000}};
    for (const auto& [wave, coins] : cases) {
        game.account.setWave(wave);
        EXPECT_EQ(game.getPackAmount({PackType::Coin, 1}), coins) << wave;
    }
    // The amount of pack 3 depends on the price of pack 1, so a zero price there leaves it without
    // an amount.
    game.getShopData(PackType::Coin, 1)->setPrice(0);
    EXPECT_EQ(game.getPackAmount({PackType::Coin, 3}), std::nullopt);
}

TEST_F(GameShop, PurchasesCreditKnownPacksAndOnlyCoinsGetTheFameBonus) {
    game.account.setFame(6);
    for (const char* id :
         {"quellow.brindor.coin3", "quellow.brindor.gem2", "quellow.brindor.coin2", "quellow.brindor.gem22"})
        PlatformsHelper::didPurchaseSuccess(id);

    // Two notices for four ids: coin2 and gem22 are not in this shop. An id has to match as a
    // whole, or gem22 would pass for gem2.
    EXPECT_EQ(balance(), "5750,30");
    EXPECT_THAT(save.notices(), ElementsAre("Bought", "Bought"));
}

TEST_F(GameShop, APurchaseDuringARestartReachesTheNewGameRoot) {
    // The old game root is gone when the answers arrive. They wait in the queue, and draining it
    // credits the new root.
    resetGameSingletons();
    PlatformsHelper::didPurchaseSuccess("quellow.brindor.gem1");
    PlatformsHelper::priceFormat("quellow.brindor.gem1", "Free");

    EXPECT_EQ(balance(), "0,10");
    BrindorGame::instance().setupPriceFormat();
    EXPECT_EQ(BrindorGame::instance().getShopData(PackType::Gem, 1)->getPriceFormat(), "Free");
}

TEST_F(GameShop, AVideoPaysWhatWasOffered) {
    std::vector<std::int64_t> shown;
    Subscriptions subscriptions;
    // An event that shows no gain would add a 0 to the list, so the single 70 also proves that
    // there was one event.
    subscriptions.add<ChangeCoinGemEvent>(
        [&](const ChangeCoinGemEvent& event) { shown.push_back(event.isShowGain ? event.coin : 0); });
    game.offerVideoReward(70);
    // The host's own number, 5, is not what gets paid; the offer of 70 is.
    PlatformsHelper::rewardedVideo(5);

    EXPECT_EQ(balance(), "70,0");
    EXPECT_THAT(shown, ElementsAre(70));
}

TEST_F(GameShop, GiftsArePaidOncePerKeyAndNeverTakeAway) {
    PlatformsHelper::giftForReceiver("a", "friend");
    PlatformsHelper::giftForInviter(-3);
    // Each invitation pays 5 gems, so this total passes the 32-bit range. The count of -3 before
    // it changes nothing.
    PlatformsHelper::giftForInviter(1'000'000'000);
    EXPECT_EQ(balance(), "2000,5000000000");

    save.start();
    // The key "a" was kept across the restart, so the gift is not paid again and the first
    // referrer stays.
    PlatformsHelper::giftForReceiver("a", "stranger");
    PlatformsHelper::notifyFromPlatform("title_gadget", true);
    EXPECT_EQ(balance(), "2000,5000000000");
    EXPECT_EQ(engine::store::getString(kRefererUidKey), "friend");
    EXPECT_THAT(save.notices(), ElementsAre("2000 coins", "5000000000 gems for 1000000000", "Gadget"));
}

TEST_F(GameShop, ACreditThatCannotBeSavedIsReportedAndKept) {
    const test::CapturedLog log;
    save.failStatements("UPDATE Account");
    game.onPurchaseSuccess("quellow.brindor.gem1");
    game.onGiftForReceiver("a", "friend");
    EXPECT_THAT(save.notices(), ElementsAre("Failed", "Failed"));
    // The key stays unset after a failed save, so the gift can be delivered again.
    EXPECT_FALSE(engine::store::getBool("a"));

    save.stopFailing();
    game.onGiftForReceiver("a", "friend");
    // The gift's save also carries the 10 gems kept from the failed purchase. The coins are 2000
    // and not 4000, so the failed gift was not counted.
    EXPECT_EQ(balance(), "2000,10");
    EXPECT_TRUE(engine::store::getBool("a"));
}

TEST_F(GameShop, AFailedActionNeitherDropsNorDoublesACredit) {
    const test::CapturedLog log;
    const auto spendGem = [this] {
        Transaction action;
        game.account.addGem(-1);
        game.saveAccount();
        return action.commit();
    };
    save.failStatements("UPDATE Account");
    game.onPurchaseSuccess("quellow.brindor.gem1");
    save.stopFailing();
    save.failStatements("COMMIT");
    EXPECT_FALSE(spendGem());
    // The rollback takes back the spent gem but not the unsaved purchase: 10, neither 0 nor 9.
    EXPECT_EQ(game.account.getGem(), 10);

    save.stopFailing();
    EXPECT_TRUE(spendGem());
    save.failStatements("COMMIT");
    EXPECT_FALSE(spendGem());
    // The purchase was saved with the last commit, so this rollback must not add it again: 9, not
    // 19.
    EXPECT_EQ(game.account.getGem(), 9);
}

TEST_F(GameShop, BalancesStopAtTheMostThatTheSaveHoldsExactly) {
    constexpr std::int64_t kMost = AccountData::kMostBalance;
    const std::string top = fmt::format("{0},{0}", kMost);
    const auto buyBothPacks = [] {
        PlatformsHelper::didPurchaseSuccess("quellow.brindor.coin3");
        PlatformsHelper::didPurchaseSuccess("quellow.brindor.gem2");
    };

    // A save from before the cap, whose balances read back as far more than it can hold.
    BrindorGame& full = save.withCoins(std::numeric_limits<std::int64_t>::max()).withAccount("Gem", 1e300).start();
    EXPECT_EQ(full.account.getCoin(), kMost);
    // Buying at the limit still succeeds and gives its notice, but the balances do not move.
    buyBothPacks();
    EXPECT_EQ(balance(), top);

    // Just below the top, a pack fills it to the top and no further.
    save.withCoins(kMost - 10).withGems(kMost - 1).start();
    buyBothPacks();
    EXPECT_EQ(balance(), top);
    // Two notices come from the full save and two from this one.
    EXPECT_THAT(save.notices(), ElementsAre("Bought", "Bought", "Bought", "Bought"));

    // A price comes off the top, and stays off after a restart.
    BrindorGame& paying = save.start();
    ASSERT_TRUE(buyUpgrade(Upgrade::Archer, 1));
    ASSERT_TRUE(paying.saveAccount());
    // The upgrade cost 50, and the difference survives exactly, even this close to the limit.
    EXPECT_EQ(save.start().account.getCoin(), kMost - 50);
}

} // namespace
} // namespace ferrowick
