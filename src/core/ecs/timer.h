#pragma once

#include "core/ecs/game_system.h"
#include "core/property.h"

namespace ferrowick {

/// A second base for a component that lasts `Duration` seconds, or for ever when that is negative.
/// Data sets both fields: `CurrentDuration` is what is left.
class Timed {
public:
    PROPERTY(float, Duration);
    PROPERTY(float, CurrentDuration);

    /// Starts the given time afresh.
    void restartTimer(float seconds) { Duration_ = CurrentDuration_ = seconds; }

    /// Lets time pass and tells whether it has run out.
    bool countDown(float dt) {
        CurrentDuration_ -= dt;
        return CurrentDuration_ <= 0 && Duration_ >= 0;
    }
};

/// The timer of buffs, which a flag makes permanent and which last through the moment their time reaches 0.
class TimedBuff : public Timed {
public:
    PROPERTY(bool, IsAffectForever);

    bool countDown(float dt) {
        CurrentDuration_ -= dt;
        return CurrentDuration_ < 0 && !IsAffectForever_;
    }
};

/// A system of components that have `countDown`: it removes each when its time has run out.
template <class T, Listed kListed = Listed::Every>
class TimedSystem : public ComponentSystem<T, kListed> {
public:
    void update(float dt) override {
        for (const auto& component : this->components()) {
            step(*component, dt);
            if (component->countDown(dt))
                component->removeFromObject();
        }
    }

protected:
    /// The component's own work in a frame, ahead of its countdown.
    virtual void step(T& /*component*/, float /*dt*/) {}
};

} // namespace ferrowick
