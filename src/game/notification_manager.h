#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"

namespace ferrowick {

/// Keeps the small pop-ups from covering each other: each takes the lowest free slot, and those above one that goes
/// slide down.
///
/// Slots count from 1. Four are tracked; any further pop-up is put in the fifth and stays there.
class NotificationManager : public Singleton<NotificationManager> {
public:
    /// Moves a pop-up to the height of a slot.
    using RePosition = std::function<void(int slot)>;

    /// For a pop-up that has come on screen. It lands in slot 1 by itself, so it is moved only to a higher one.
    void showNotification(std::string name, RePosition rePosition);

    void hideNotification(std::string_view name);

private:
    struct PopUp {
        std::string name;
        RePosition rePosition;
    };

    /// From slot 1 up.
    std::vector<PopUp> stack_;
};

} // namespace ferrowick
