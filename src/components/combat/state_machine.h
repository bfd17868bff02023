#pragma once

#include "core/ecs/game_object.h"
#include "core/property.h"

#include <string_view>

namespace ferrowick {

/// The parameters that the game writes into state machines. A machine ignores those that its file does not declare.
namespace fsm_param {
inline constexpr std::string_view kNumEnemies = "numEnemies";
inline constexpr std::string_view kSkillId = "skillId";
inline constexpr std::string_view kNumAttack = "numAttack";
inline constexpr std::string_view kIsSkillReady = "isSkillReady";
inline constexpr std::string_view kHasTarget = "hasTarget";
inline constexpr std::string_view kTime = "time";
inline constexpr std::string_view kTargetTime = "targetTime";
inline constexpr std::string_view kRange = "range";
inline constexpr std::string_view kDistance = "distance";
inline constexpr std::string_view kDistanceY = "distanceY";
inline constexpr std::string_view kIdleDistance = "idleDistance";
inline constexpr std::string_view kTargetPositionX = "targetPositionX";
} // namespace fsm_param

/// The second base of `FSMComp`: what effects, which stand below the AI, may do to a unit's state machine.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// Holds the machine still. It keeps its state and still receives parameters.
    PROPERTY(bool, IsBreak);

    virtual void setParam(std::string_view name, int value) = 0;
    virtual void setParam(std::string_view name, float value) = 0;
    virtual void setParam(std::string_view name, bool value) = 0;
};

/// The unit's state machine, or null.
inline IStateMachine* stateMachineOf(const GameObject& unit) {
    GameComponent* component = unit.getComponent(ComponentType::FSM);
    return component ? component->as<IStateMachine>() : nullptr;
}

/// Holds the unit's state machine still or lets it go on, if it has one.
inline void haltStateMachine(const GameObject& unit, bool isHalted) {
    if (IStateMachine* machine = stateMachineOf(unit))
        machine->setIsBreak(isHalted);
}

} // namespace ferrowick
