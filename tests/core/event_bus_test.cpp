/*
 * Checks the order and the lifetime rules of the event bus when listeners publish, join, cancel or
 * remove others in the middle of a delivery. Each listener adds one letter to a shared string, so
 * the string shows who ran and in what order.
 */
#include "core/events/combat_events.h"
#include "core/events/object_events.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

namespace ferrowick {
namespace {

struct CoreEvents : testing::Test, test::TestWorld {
    template <class Event>
    Subscription note(char letter) {
        return VxEventManager::instance().addEvent<Event>([this, letter](const Event&) { heard += letter; });
    }

    std::string heard;
};

TEST_F(CoreEvents, ListenersRunInOrderAndInnerEventsFinishFirst) {
    // The second listener publishes a DeadEvent, which is delivered in full before the HitEvent
    // goes on, so 'd' comes between 'a' and 'b'.
    const auto first = note<HitEvent>('a');
    listen<HitEvent>([](const HitEvent&) { publish(DeadEvent{}); });
    const auto last = note<HitEvent>('b');
    const auto inner = note<DeadEvent>('d');
    publish(HitEvent{});
    EXPECT_EQ(heard, "adb");
}

TEST_F(CoreEvents, OnlyLiveEventsReachAListenerThatJoinsMeanwhile) {
    Subscription hit, collide;
    // A listener added during a HitEvent has to wait for the next one, while one added during a
    // CollideEvent still hears the current one.
    listen<HitEvent>([&](const HitEvent&) { hit = note<HitEvent>('h'); });
    listen<CollideEvent>([&](const CollideEvent&) { collide = note<CollideEvent>('c'); });
    publish(HitEvent{});
    publish(CollideEvent{});
    EXPECT_EQ(heard, "c");
}

TEST_F(CoreEvents, AListenerMayEndItsOwnAndLaterSubscriptions) {
    Subscription own, later;
    // The function cancels itself and then reads its own capture, so the bus must keep it alive
    // until it returns. The long string is there to need memory of its own, beyond a short
    // string's inline buffer.
    own = VxEventManager::instance().addEvent<HitEvent>([&, kept = std::string(40, 'x')](const HitEvent&) {
        own.cancel();
        later.cancel();
        heard += kept.back();
    });
    later = note<HitEvent>('l');
    const auto staying = note<HitEvent>('s');
    publish(HitEvent{});
    publish(HitEvent{});
    // The first round gives "xs" and the second "s"; 'l' was cancelled before its turn came.
    EXPECT_EQ(heard, "xss");
}

TEST_F(CoreEvents, RemovingAClassSparesTheListsOfTheirOwnAndStaleSubscriptions) {
    VxEventManager& bus = VxEventManager::instance();
    auto removed = note<HitEvent>('h');
    const auto collide = note<CollideEvent>('c');
    const auto trigger = note<TriggerEvent>('t');
    // Removes the whole class while it is being delivered, so the listener behind it stays silent
    // in both rounds.
    listen<DeadEvent>([&](const DeadEvent&) { bus.removeEvent<DeadEvent>(); });
    const auto afterRemoval = note<DeadEvent>('d');
    for (auto remove : {&VxEventManager::removeEvent<HitEvent>, &VxEventManager::removeEvent<CollideEvent>,
                        &VxEventManager::removeEvent<TriggerEvent>})
        (bus.*remove)();
    // It may take the address of the removed one, which its old subscription must not end.
    const auto newcomer = note<HitEvent>('n');
    removed.cancel();
    publish(HitEvent{});
    publish(CollideEvent{});
    publish(TriggerEvent{});
    publish(DeadEvent{});
    publish(DeadEvent{});
    // removeEvent ended 'h' but left 'c' and 't' in place; TriggerEvent listeners go with
    // removeTrigger instead.
    EXPECT_EQ(heard, "nct");

    bus.removeTrigger();
    publish(TriggerEvent{});
    publish(CollideEvent{});
    EXPECT_EQ(heard, "nctc");
}

TEST_F(CoreEvents, ABusThatIsNotReadyOrGoneDeliversNothing) {
    const auto early = note<HitEvent>('e');
    VxEventManager::instance().setIsReady(false);
    // A listener added while the bus isn't ready is not kept for later, so 'r' is missing even
    // after the bus is ready again.
    const auto refused = note<HitEvent>('r');
    publish(HitEvent{});
    VxEventManager::instance().setIsReady(true);
    publish(HitEvent{});
    resetGameSingletons();
    publish(HitEvent{});
    EXPECT_EQ(heard, "e");
}

} // namespace
} // namespace ferrowick
