#pragma once

#include "platform/store_products.h"
#include "ui/framework/gui_layer.h"
#include "ui/framework/tab_strip.h"

#include <string>

namespace ferrowick {

/// The store's packs of coins and gems. It only asks the host for a purchase: the game root credits the answer, which
/// may come after the shop has closed.
class GLayerShop : public GUIDialog {
public:
    /// Unless `isPreBattle`, the game is paused while the shop is open.
    GLayerShop(PackType tab, bool isPreBattle);

private:
    View cardOf(StoreProduct product) const;
    void showPack(StoreProduct product) const;
    void changeTab(PackType tab) const;
    void onPurchaseCoinSuccess(const std::string& productId) const;

    View main_ = view("Panel_Main");
    TabStrip<PackType> tabs_;
};

} // namespace ferrowick
