#pragma once

#include "core/property.h"

// The clocks that components keep. Each counts down by the frame time and is due at zero or below.

namespace ferrowick {

/// Takes `dt` off a component's time field; true when that leaves it due.
///
///     if (countDown(*buff, &BuffKOComp::getCurrentDuration, &BuffKOComp::setCurrentDuration, dt)) ...
template <class Holder, class Getter, class Setter>
bool countDown(Holder& holder, Getter get, Setter set, float dt) {
    (holder.*set)((holder.*get)() - dt);
    return (holder.*get)() <= 0;
}

/// A countdown that starts again from `interval` whenever it is due. It ticks at most once a frame and drops what it
/// overshot.
template <class Holder, class Getter, class Setter>
bool tickEvery(float interval, Holder& holder, Getter get, Setter set, float dt) {
    if (!countDown(holder, get, set, dt))
        return false;
    (holder.*set)(interval);
    return true;
}

// The clocks below count their own fields. Thousands of them are counted in every frame, and a count through the
// accessors' pointers is left a call.

/// For a component that lasts a while, or for good when its Duration is negative. Data must give CurrentDuration too:
/// with the defaults the component is over in its first frame.
class Timed {
public:
    static constexpr float kPermanent = -1;

    PROPERTY(float, Duration);
    /// Seconds left.
    PROPERTY(float, CurrentDuration);

    /// Sets both durations.
    void lastFor(float seconds) {
        setDuration(seconds);
        setCurrentDuration(seconds);
    }

    /// Counts one frame off; true when the component is over.
    bool runOut(float dt) {
        CurrentDuration_ -= dt;
        return CurrentDuration_ <= 0 && Duration_ >= 0;
    }
};

/// For a component that acts at intervals, the first time after CurrentInterval.
class Ticking {
public:
    static constexpr float kDefaultInterval = 0.1f;

    PROPERTY(float, Interval, kDefaultInterval);
    PROPERTY(float, CurrentInterval);

    /// Counts one frame off; true when it is time to act.
    bool tick(float dt) {
        CurrentInterval_ -= dt;
        const bool due = CurrentInterval_ <= 0;
        if (due)
            CurrentInterval_ = Interval_;
        return due;
    }
};

/// For a component that acts after a delay.
class Delayed {
public:
    /// Seconds left.
    PROPERTY(float, DelayTime);

    /// Counts one frame off; true in every frame from the end of the delay on.
    bool waitOut(float dt) {
        DelayTime_ -= dt;
        return DelayTime_ <= 0;
    }
};

} // namespace ferrowick
