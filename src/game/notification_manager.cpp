/*
 * Keeps the tracked pop-ups in a vector whose index plus one is the slot, and moves each through
 * its own callback.
 */
#include "game/notification_manager.h"

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

constexpr int kTrackedSlots = 4;

} // namespace

void NotificationManager::showNotification(std::string name, RePosition rePosition) {
    // With two tracked the next gets slot 3; with four it gets 5 and is not kept, so hiding it
    // later moves nothing.
    const int slot = static_cast<int>(stack_.size()) + 1;
    if (slot > 1)
        rePosition(slot);
    if (slot <= kTrackedSlots)
        stack_.push_back({std::move(name), std::move(rePosition)});
}

void NotificationManager::hideNotification(std::string_view name) {
    const auto gone = std::ranges::find(stack_, name, &PopUp::name);
    if (gone == stack_.end())
        return;
    // Erasing yields the next element, so only those above move: without slot 2, slot 3 becomes 2
    // and slot 4 becomes 3.
    for (auto above = stack_.erase(gone); above != stack_.end(); ++above)
        above->rePosition(static_cast<int>(above - stack_.begin()) + 1);
}

} // namespace ferrowick
