#pragma once

#include "core/events/battle_events.h"
#include "ui/framework/view.h"

#include <string_view>

namespace ferrowick {

/// The bar that names the battle and shows what is left of it: the wave's time, or the health of its boss.
class WaveBoard {
public:
    explicit WaveBoard(const View& board);

    /// Fills the bar for something that time will empty.
    void startCountdown(std::string_view title) const;
    void showRemaining(float remaining, float total) const;

private:
    void onWave(const WaveEvent& wave) const;
    void onUpdateBossHud(const UpdateBossHudEvent& boss) const;
    void startBoss(std::string_view title) const;
    void start(std::string_view title, std::string_view fill) const;

    View board_;
    engine::Ref<engine::LoadingBar> bar_;
    engine::Ref<engine::Label> bossHealth_;
    Subscriptions subscriptions_;
};

} // namespace ferrowick
