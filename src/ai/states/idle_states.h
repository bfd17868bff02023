#pragma once

#include "ai/state_logic.h"

// The states of a unit that fights nobody: it waits, goes home or wanders. The point that they steer to stays set
// when they are left.

namespace ferrowick {

/// Reports "time", and brings a flier back to its idle height.
class AIIdle final : public IStateLogic {
public:
    void onEnter() override;
    void update(float dt) override;
};

/// Goes to the idle position and reports "distance" and "time"; without such a position it reports nothing.
class AIIdleMove final : public IStateLogic {
public:
    void onEnter() override { resetTime(); }
    void update(float dt) override;
};

/// Goes to a point that is drawn on entry and reports "distance". A unit without an idle position stays.
class RandomGoalState : public IStateLogic {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    virtual Vec3 drawGoal() const = 0;

    Vec3 goal_{0};
};

/// Walks to some point of the field's far half.
class AIMoveToRandomPosition final : public RandomGoalState {
    Vec3 drawGoal() const override;
};

/// Flies to some point above the field's far end.
class AIFlyToRandomPosition final : public RandomGoalState {
    Vec3 drawGoal() const override;
};

/// Flutters towards some point of the field for a while, then lands on it and reports "distance".
class AIFlyFuzzy final : public IStateLogic {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    Vec3 goal_{0};
    Vec3 wobblePoint_{0};
    float flutterTimeLeft_ = 0;
    float wobbleTimeLeft_ = 0;
};

} // namespace ferrowick
