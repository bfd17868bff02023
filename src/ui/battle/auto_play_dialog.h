#pragma once

#include "ui/framework/gui_layer.h"

namespace ferrowick {

/// Starts and stops auto-play, shows its time, and offers the options that the fame rank has unlocked.
/// The game is paused while it is open.
class GLayerAutoPlay : public GUIDialog {
public:
    GLayerAutoPlay();

    void update(float dt) override;

private:
    struct Option;

    void addOption(const Option& option);
    void showTime() const;
    void start();
    /// Saves the booster's switch, tells the battle and closes.
    void switchAutoPlay(bool isOn);

    View main_ = view("Panel_Main");
};

} // namespace ferrowick
