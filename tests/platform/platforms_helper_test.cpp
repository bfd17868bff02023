/*
 * Checks the bridge between the game and its host in both directions, with a fake host that notes
 * the calls and gives prepared results. Calls going out are compared by method, signature and
 * arguments. Answers coming in are queued, and reach the callback slots or the stored prices and
 * flags when the test drains the game thread's queue.
 */
#include "platform/platforms_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/game_thread.h"
#include "platform/host_methods.h"
#include "support/fake_host.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

class HostBridge : public testing::Test {
protected:
    // The bridge is a single shared instance, so it is destroyed on both sides of a test to keep
    // slots, prices and flags from passing to another one.
    HostBridge() { PlatformsHelper::destroyInstance(); }
    ~HostBridge() override { PlatformsHelper::destroyInstance(); }

    static PlatformsHelper& bridge() { return PlatformsHelper::instance(); }

    // Makes a listener that writes the slot's name before the text, so that one list shows both
    // who heard something and in what order.
    auto note(const std::string& slot) {
        return [this, slot](const std::string& text) { heard.push_back(slot + " " + text); };
    }

    test::FakeHost host;
    std::vector<std::string> heard;
};

TEST_F(HostBridge, CallsCarryTheirSignatureAndArgumentsInTheHostsOrder) {
    // The scores and the 77 travel as text: 5'000'000'000 would not fit into a Java int, which is
    // what 120 and 4 are sent as.
    bridge().postScore(5'000'000'000, -3, 120, 4, 77, true);
    inviteFriendFBJNI(7, "friends");

    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[0].method, "postScore");
    EXPECT_EQ(host.calls()[0].signature, "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;Z)V");
    EXPECT_EQ(host.calls()[0].arguments, (std::vector<HostValue>{"5000000000", "-3", 120, 4, "77", true}));
    EXPECT_EQ(host.calls()[1].signature, "(Ljava/lang/String;I)V");
    EXPECT_EQ(host.calls()[1].arguments, (std::vector<HostValue>{"friends", 7}));
}

TEST_F(HostBridge, QuestionsGiveTheHostsAnswerOrTheirDefault) {
    // The host has no results yet, so these are the defaults.
    EXPECT_EQ(wifiJNI(), 3);
    EXPECT_FALSE(checkConnectionJNI());
    EXPECT_TRUE(isInternetConnectionJNI());
    EXPECT_EQ(getDeviceNameJNI(), "");

    host.setResult("jniLevelWifi", 1);
    host.setResult("getDeviceName", "Toaster");
    EXPECT_EQ(wifiJNI(), 1);
    EXPECT_EQ(getDeviceNameJNI(), "Toaster");
    EXPECT_EQ(host.calls().back().signature, "()Ljava/lang/String;");
}

TEST_F(HostBridge, PurchasesFromAnotherThreadWaitForTheGameThreadAndReachTheirPacksSlot) {
    std::thread([] {
        for (const char* id : {"quellow.brindor.coin3", "quellow.brindor.gem5", "quellow.brindor.Coin1"})
            PlatformsHelper::didPurchaseSuccess(id);
    }).join();
    // The slots are filled after the purchases came in and still hear them, as a slot is looked up
    // only when the queue is drained.
    bridge().purchaseSuccessCallback.set(note("any"));
    bridge().coinPackCallback.set(note("coin"));
    bridge().gemPackCallback.set(note("gem"));

    engine::drainGameThreadQueue();

    // A pack's purchase reaches the general slot first and then its own. The product with the
    // capital C in Coin1 matches no pack and reaches only the general one.
    EXPECT_THAT(heard,
                ElementsAre("any quellow.brindor.coin3", "coin quellow.brindor.coin3", "any quellow.brindor.gem5",
                            "gem quellow.brindor.gem5", "any quellow.brindor.Coin1"));
}

TEST_F(HostBridge, TheFirstPriceOfAProductStays) {
    PlatformsHelper::priceFormat("quellow.brindor.gem2", "$2");
    PlatformsHelper::priceFormat("quellow.brindor.gem2", "$3");
    PlatformsHelper::priceFormat("quellow.brindor.coin5", "$9");
    PlatformsHelper::priceFormat("other", "$1");
    engine::drainGameThreadQueue();

    // The key of gem2 is 7 and that of coin5 is 5, while an unknown product is kept under 0.
    EXPECT_THAT(bridge().getPrices(), UnorderedElementsAre(Pair(7, "$2"), Pair(5, "$9"), Pair(0, "$1")));
}

TEST_F(HostBridge, TheResetAnswerClearsTheVideoFlagEvenWithNoListener) {
    PlatformsHelper::hasRewardVideo(true);
    engine::drainGameThreadQueue();
    EXPECT_TRUE(bridge().isRewardVideoReady());

    PlatformsHelper::resetRewardVideo();
    engine::drainGameThreadQueue();
    EXPECT_FALSE(bridge().isRewardVideoReady());
}

TEST_F(HostBridge, ADroppedBindingEmptiesOnlyTheSlotThatItStillFills) {
    auto& slot = bridge().topPlayerCallback;
    SlotBinding older = slot.bind(note("older"));
    SlotBinding newer = slot.bind(note("newer"));

    // The slot has been taken over by the newer binding, so dropping the older one must leave it
    // filled.
    older.reset();
    slot("1");
    newer.reset();
    slot("2");
    // This listener empties the slot while it is being called and still uses its captures
    // afterwards, so the slot must keep it alive until the call returns.
    slot.set([&](const std::string& text) {
        slot.clear();
        heard.push_back("once " + text);
    });
    slot("3");
    slot("4");

    EXPECT_THAT(heard, ElementsAre("newer 1", "once 3"));
}

} // namespace
} // namespace ferrowick
