#pragma once

#include "core/events/event_bus.h"
#include "game/rules/wave_skips.h"
#include "ui/framework/view.h"

#include <functional>
#include <vector>

namespace ferrowick {

class WaveBoard;

/// Offers to skip waves for three seconds, and begins the battle when one is bought or the time is up.
class SkipWavePanel {
public:
    SkipWavePanel(const View& panel, const WaveBoard& board);

    /// Told when the offers open and close.
    std::function<void(bool isOpen)> toggleCallback;

    void show();
    void hide() { setOpen(false); }
    bool isOpen() const { return panel_->isVisible(); }

    void update(float dt);
    void refreshTexts() const;

private:
    void buy(const WaveSkip& skip);
    void setOpen(bool isOpen);

    View panel_;
    /// One for each of `kWaveSkips`.
    std::vector<View> buttons_;
    const WaveBoard& board_;
    float secondsLeft_ = 0;
    Subscriptions subscriptions_;
};

} // namespace ferrowick
