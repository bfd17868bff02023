#pragma once

#include "core/property.h"
#include "core/trigger/parameter_set.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A unit's state machine, as its file describes it. Parameters and conditions are those of skill triggers.
// Nothing that a file gets wrong can crash it: a transition with an unknown target, operator or parameter never
// fires, and a state with an unknown behaviour does nothing.

namespace ferrowick {

class FSMComp;
class FSMState;
class IStateLogic;

using FSMData = TriggerData;
using FSMCondition = TriggerCondition;

/// A way out of a state. Its conditions are held by the machine.
class FSMTransition {
public:
    PROPERTY(FSMState*, NextState);
    /// The state's behaviour decides whether it fires, and may try the conditions with several sets of values.
    PROPERTY(bool, IsMultiCase);
    PROPERTY(std::span<const FSMCondition>, Conditions);

    /// Whether all conditions hold; true without any.
    bool check() const;
};

/// A behaviour and the ways out of it, which the machine holds.
class FSMState {
public:
    FSMState(std::string name, std::unique_ptr<IStateLogic> logic);
    FSMState(FSMState&&) noexcept;
    ~FSMState();

    READONLY_PROPERTY(std::string, Name);
    IStateLogic* getStateLogic() const { return logic_.get(); }

    void setTransitions(std::span<const FSMTransition> transitions) { transitions_ = transitions; }

    /// Where the first transition that fires leads, or null.
    FSMState* getNextState() const;

    void onEnter() const;
    void onExit() const;
    void update(float dt) const;

private:
    /// Null also once the machine has left its unit, which a hook may bring about in the middle of a step.
    IStateLogic* activeLogic() const;

    std::unique_ptr<IStateLogic> logic_;
    std::span<const FSMTransition> transitions_;
};

/// One running machine. It dies without calling an exit hook.
///
/// Each unit steps its machine in every frame, so the transitions of all states lie in one list, and their
/// conditions in another, rather than each in a block of its own.
class FSMControler {
public:
    /// A missing or malformed file gives a machine without states.
    void loadFromFile(const std::string& path, FSMComp* owner);

    /// Enters the first state or takes at most one transition, and then updates the current state.
    void update(float dt);

    /// Null before the first step.
    PROPERTY(FSMState*, CurrentState);

    /// Null for a name that the file does not declare.
    const FSMData* getParam(std::string_view name) const { return parameters_.get(name); }

    template <class T>
    void setParam(std::string_view name, T value) {
        parameters_.set(name, value);
    }

private:
    /// Adds a state's transitions and their conditions to the lists and the number of each transition's conditions
    /// to the counts. Gives the number of transitions added.
    std::size_t readTransitions(JsonValue transitions, const std::string& path,
                                std::vector<std::size_t>& conditionCounts);

    ParameterSet parameters_;
    std::vector<FSMState> states_;
    std::vector<FSMTransition> transitions_;
    std::vector<FSMCondition> conditions_;
};

} // namespace ferrowick
