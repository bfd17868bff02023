/*
 * Checks which slots pop-ups are told to take as others open and close.
 */
#include "game/notification_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ferrowick {
namespace {

TEST(GameNotifications, PopUpsStackAndCloseTheirGaps) {
    NotificationManager manager;
    std::vector<std::string> moves;
    const auto show = [&](const std::string& name) {
        manager.showNotification(name, [&moves, name](int slot) { moves.push_back(name + std::to_string(slot)); });
    };

    for (const char* name : {"a", "b", "c", "d", "e"})
        show(name);
    // Closing "e", the last, moves nobody; closing "b" moves "c" and "d" down, and "b" returns
    // behind them in slot 4.
    manager.hideNotification("e");
    manager.hideNotification("b");
    show("b");

    EXPECT_THAT(moves, testing::ElementsAre("b2", "c3", "d4", "e5", "c2", "d3", "b4"));
}

} // namespace
} // namespace ferrowick
