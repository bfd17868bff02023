#pragma once

#include "core/ecs/game_object.h"
#include "core/property.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ferrowick {

/// A parameter that the game writes into state machines. It also passes as its name; its number lets a machine find
/// it without comparing names, which units do many times in every frame.
struct FSMParamName {
    std::string_view name;
    std::size_t number;

    // NOLINTNEXTLINE(google-explicit-constructor): wherever a name is taken, the parameter gives its own.
    constexpr operator std::string_view() const { return name; }
};

/// The parameters that the game writes into state machines. A machine ignores those that its file does not declare.
namespace fsm_param {
inline constexpr FSMParamName kNumEnemies{"numEnemies", 0};
inline constexpr FSMParamName kSkillId{"skillId", 1};
inline constexpr FSMParamName kNumAttack{"numAttack", 2};
inline constexpr FSMParamName kIsSkillReady{"isSkillReady", 3};
inline constexpr FSMParamName kHasTarget{"hasTarget", 4};
inline constexpr FSMParamName kTime{"time", 5};
inline constexpr FSMParamName kTargetTime{"targetTime", 6};
inline constexpr FSMParamName kRange{"range", 7};
inline constexpr FSMParamName kDistance{"distance", 8};
inline constexpr FSMParamName kDistanceY{"distanceY", 9};
inline constexpr FSMParamName kIdleDistance{"idleDistance", 10};
inline constexpr FSMParamName kTargetPositionX{"targetPositionX", 11};

/// All of them, each at its number.
inline constexpr std::array kAll{kNumEnemies, kSkillId, kNumAttack, kIsSkillReady, kHasTarget,    kTime,
                                 kTargetTime, kRange,   kDistance,  kDistanceY,    kIdleDistance, kTargetPositionX};
static_assert(
    [] {
        for (std::size_t number = 0; number < kAll.size(); ++number)
            if (kAll[number].number != number)
                return false;
        return true;
    }(),
    "each parameter stands at its number");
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

    /// Whether the unit may have attackers, so that a behaviour that turns on them must look at its targetable. The
    /// chases ask in every step, and most units have none: a behaviour that finds none says so, and the unit's
    /// targetable tells again whenever it gains an attacker or the unit's look-up of it may find another one.
    bool mayHaveAttackers() const { return mayHaveAttackers_; }
    void noteNoAttackers() { mayHaveAttackers_ = false; }
    void noteMayHaveAttackers() { mayHaveAttackers_ = true; }

private:
    // Lies beside the flag, on the line that a machine's step reads anyway.
    bool mayHaveAttackers_ = true;
};

/// Tells each of the unit's state machines, enabled or not, that the unit may have attackers.
inline void tellMachinesOfAttackers(const GameObject& unit) {
    for (GameComponent* const component : unit.cell(ComponentType::FSM))
        if (IStateMachine* machine = component->as<IStateMachine>())
            machine->noteMayHaveAttackers();
}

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
