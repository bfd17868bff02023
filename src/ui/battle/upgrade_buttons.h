#pragma once

#include "game/rules/upgrades.h"
#include "ui/framework/dialogs.h"

#include <functional>
#include <optional>

namespace ferrowick {

/// The menu's buttons that buy levels for the archers and the robot. A quick series of presses opens the choice of
/// buying by tens, hundreds or thousands, and is saved once, after its last press.
class UpgradeButtons {
public:
    /// `menu` is the node that the tutorial hears from.
    UpgradeButtons(engine::Node& menu, const View& parent);

    std::function<void()> robotUpgradedCallback;

    void update(float dt);
    /// Has the next update write the prices, the levels and the archers' damage again.
    void markDirty() { isDirty_ = true; }
    void closeFactorPopUps();
    /// Saves now what was waiting for the series to end.
    void flushSave();

private:
    struct Offer {
        Upgrade upgrade;
        View button;
        int factor = 1;
        int presses = 0;
        float secondsSinceFirstPress = 0;
        ScreenRef<GLayerFactor> factorPopUp{};
    };

    void onPress(Offer& offer, Offer& other);
    void openFactorPopUp(Offer& offer);
    void refresh() const;

    engine::Node& menu_;
    Offer archer_;
    Offer robot_;
    std::optional<float> secondsToSave_;
    bool isDirty_ = true;
};

} // namespace ferrowick
