#pragma once

#include "core/singleton.h"
#include "platform/callback_slot.h"
#include "platform/store_products.h"

#include <functional>

namespace ferrowick {

/// The ways between the screens and what stands on a higher floor than they do. The application fills them.
struct Routes : Singleton<Routes, Lifetime::Application> {
    /// Shows the battle screen on a new scene.
    CallbackSlot<> openBattle;
    /// Opens the shop on the tab of those packs, without pausing the game.
    CallbackSlot<PackType> openShop;
    /// Opens the merchant on the goods of one booster type; the function is called after each purchase.
    CallbackSlot<int, std::function<void()>> openMerchant;
    /// Asks the player to rate the game, unless they have answered for good.
    CallbackSlot<> openRating;
    /// Drops every screen and the game's singletons, and starts again from the save.
    CallbackSlot<> restartGame;
    /// Writes whatever a screen is holding back for a later save. The screen fills this one, and the
    /// application calls it when the game goes to the background or closes.
    CallbackSlot<> flushSaves;
};

} // namespace ferrowick
