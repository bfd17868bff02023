#pragma once

#include <functional>

#include "ui/framework/gui_layer.h"
#include "ui/hero/encyclopedia.h"
#include "ui/world/town/research_screen.h"

namespace ferrowick {

/// Ferrowick itself: each building opens a screen, two of them only from a later wave, and the mayor offers tips.
class GLayerTown : public GUILayer {
public:
    GLayerTown();

    /// Called when the player leaves through the gate, before the town closes.
    std::function<void()> toBattleFieldCallback;

    /// Runs the lab's clocks while it is open.
    void update(float dt) override;
    bool backkey() override;

private:
    struct Workshop;

    /// Lets a tap `open` the workshop from its wave on, and shows it finished if that wave has come.
    void addWorkshop(const Workshop& workshop, std::function<void()> open);
    void leave();

    void scheduleTip(int earliestSeconds, int latestSeconds);
    void showTip();
    void hideTip();

    View main_ = view("Panel_Main");
    ScreenRef<GLayerResearch> research_;
    ScreenRef<GLayerWikiCharacter> encyclopedia_;
};

} // namespace ferrowick
