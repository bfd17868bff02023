#pragma once

#include "core/property.h"

namespace ferrowick {

/// Whether an animation is paused, and by whom: resuming the game must not set a stunned unit moving again.
class PauseState {
public:
    PROPERTY(bool, IsPause);
    PROPERTY(bool, IsPauseByPauseGame);

protected:
    void notePause(bool byPauseGame) {
        IsPauseByPauseGame_ = byPauseGame && (IsPauseByPauseGame_ || !IsPause_);
        IsPause_ = true;
    }

    /// False when the pause is not the caller's to lift.
    bool noteResume(bool byPauseGame) {
        if (byPauseGame && !IsPauseByPauseGame_)
            return false;
        IsPause_ = false;
        return true;
    }
};

} // namespace ferrowick
