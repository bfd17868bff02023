#pragma once

#include "game/rules/lucky_wheel.h"
#include "ui/framework/gui_layer.h"
#include "ui/world/lucky_cat.h"

#include <ctime>

namespace ferrowick {

/// The lucky wheel. A spin is decided and saved as it begins; the screen then turns the wheel to that sector and keeps
/// the prize to itself until the wheel has stopped. It cannot be closed meanwhile.
class GLayerLuckyWheel : public GUILayer {
public:
    GLayerLuckyWheel();

    void update(float dt) override;
    bool backkey() override;

private:
    /// True, with a word to the player, while the wheel turns.
    bool refuseWhileSpinning() const;
    void spin(SpinPayment payment);
    void spinTo(const WheelPrize& prize);
    void onSpinEnd(const WheelPrize& prize);

    void reloadReward() const;
    void showTickets(int count) const;
    void showFreeSpin();

    View main_ = view("Panel_Main");
    View wheel_ = main_["Sprite_LuckyWheel"];
    View highlight_ = main_["Sprite_Highlight"];
    LuckyCat cat_{main_["Node_Cat"]};
    bool isSpinning_ = false;
    /// The time for which the free spin's button is right.
    std::time_t shownAt_ = 0;
};

} // namespace ferrowick
