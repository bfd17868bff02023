#pragma once

#include "ui/framework/gui_layer.h"

namespace ferrowick {

class MerchandiseTypeData;

/// Says what a running booster does and for how much longer, and leads to the merchant for more. In a battle it pauses
/// the game while it is open.
class GLayerMerchandiseDetail : public GUIDialog {
public:
    GLayerMerchandiseDetail(int merchandiseTypeId, bool isPreBattle);

    void update(float dt) override;

private:
    void showTime() const;

    View main_ = view("Panel_Main");
    /// Null when the design lacks the type.
    const MerchandiseTypeData* booster_;
};

} // namespace ferrowick
