#pragma once

#include <functional>

#include "ui/framework/gui_layer.h"

namespace ferrowick {

class MerchandiseData;

/// The merchant's shelf, where boosters and packs of items are bought for gems. The first choice moves the shelf aside
/// for the card that describes and sells the good.
class GLayerMerchant : public GUIDialog {
public:
    /// Offers the goods of one booster type, or `kAllGoods`.
    explicit GLayerMerchant(int merchandiseTypeFilter);

    /// Called after each purchase.
    std::function<void()> onBuyCallback;

private:
    void onChooseMerchandise(MerchandiseData* good);
    void reloadInfo(const MerchandiseData& good) const;
    void buy();

    View shelf_ = view("Panel_ListMerchandise");
    View info_ = view("Panel_Info");
    MerchandiseData* chosenMerchandise_ = nullptr;
};

} // namespace ferrowick
