#pragma once

#include "ai/state_logic.h"

// The tricks of single kinds of unit.

namespace ferrowick {

class AIComp;

/// Runs at the robot in one of four manners, drawn on entry, and bursts when it gets close.
class AIRandomRun final : public IStateLogic {
public:
    void onEnter() override;
    void update(float dt) override;

private:
    enum class Manner { ZigZag, Swerve, Dash, Hop };

    void burst(Vec3 here) const;
    void swerve(AIComp& ai, Vec3 here);
    void dash(Vec3 here);
    void hop(Vec3 here);

    Manner manner_ = Manner::ZigZag;
    float timer_ = 0;
};

/// Comes up from under the ground.
class AIUnburrow final : public IStateLogic {
public:
    void onEnter() override;
};

/// Takes off or lands, and shakes off the attackers that had picked the unit as it was.
class AISwitchFlyLand final : public IStateLogic {
public:
    void onEnter() override;
};

/// When it is left, the enemies ahead choose their targets anew, and so notice what the unit has built.
class AIBuilderTurretCreate final : public IStateLogic {
public:
    void onExit() override;
};

} // namespace ferrowick
