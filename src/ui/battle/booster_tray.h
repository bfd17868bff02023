#pragma once

#include "engine/scene/progress_indicator.h"
#include "ui/framework/view.h"

#include <functional>
#include <vector>

namespace ferrowick {

class MerchandiseTypeData;

/// Runs the boosters' clocks, and shows a round timer for each running one but auto-play, from the right in the order
/// in which they started.
class BoosterTray {
public:
    explicit BoosterTray(engine::Node& parent) : parent_(parent) {}

    /// Told when an icon has come or gone, and with it a booster's effect.
    std::function<void()> changedCallback;
    std::function<void(int boosterId)> tapCallback;

    void update(float dt, bool isPreBattle, bool isShown);

private:
    struct Icon {
        MerchandiseTypeData* booster;
        View holder;
        engine::Ref<engine::ProgressIndicator> timer;
    };

    void runClocks(float dt, bool isPreBattle);
    /// True when the icons have changed.
    bool matchIconsToBoosters();
    void addIcon(MerchandiseTypeData& booster);

    engine::Node& parent_;
    std::vector<Icon> icons_;
    float secondsSinceSave_ = 0;
};

} // namespace ferrowick
