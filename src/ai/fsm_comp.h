#pragma once

#include "ai/fsm_controler.h"
#include "components/combat/state_machine.h"
#include "core/ecs/component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ferrowick {

/// Gives its object a state machine of its own, built from a file. It tells its object's hook of its type whenever it
/// joins or leaves, and whenever it takes another file while it is attached.
class FSMComp final : public Component<FSMComp, ComponentType::FSM>, public IStateMachine {
    // What the walk of every unit and the reports of its behaviours read lies right behind the flag that holds the
    // machine still, so that the three share a line; the path, which only a change of machine reads, lies behind.

    /// The game's parameters that the machine declares, one bit for each by its number, held here since the AI asks
    /// for every unit in every frame. Two bytes fit into the room that the flag leaves.
    std::uint16_t declared_ = 0;
    static_assert(fsm_param::kAll.size() <= 16, "a bit of declared_ for each parameter");
    std::shared_ptr<FSMControler> machine_;

public:
    READONLY_PROPERTY(std::string, FilePath);
    DATA_FIELDS(IsBreak, FilePath);

    /// Replaces the machine by a new one, which enters its first state in its next step. The old one lives on until
    /// the frame ends.
    void setFilePath(std::string path);

    /// Empty until a file is set.
    std::shared_ptr<FSMControler> getFSMControler() const { return machine_; }
    /// The same without a share in it, for a look that ends before any behaviour runs.
    const FSMControler* peekFSMControler() const { return machine_.get(); }
    /// The same for a step, which lasts no longer than the frame, so that a machine that a behaviour replaces in the
    /// middle of it lives on.
    FSMControler* peekFSMControler() { return machine_.get(); }

    void setParam(std::string_view name, int value) override;
    void setParam(std::string_view name, float value) override;
    void setParam(std::string_view name, bool value) override;

    /// The same for a parameter that the game writes, which the machine finds by its number. The game writes many
    /// that a machine does not declare, and would drop there, so they are dropped here. Behaviours report several in
    /// every step of every unit, so that the whole way to the value is defined here.
    void setParam(FSMParamName name, int value) {
        if (declares(name))
            forward(name, value);
    }
    void setParam(FSMParamName name, float value) {
        if (declares(name))
            forward(name, value);
    }
    void setParam(FSMParamName name, bool value) {
        if (declares(name))
            forward(name, value);
    }

    /// Whether the machine's file declares the parameter, so that it is worth working out.
    bool declares(FSMParamName name) const { return (declared_ >> name.number & 1U) != 0; }

    /// Hints that the AI's step of its unit reads it soon. What that step reads lies behind the component's first line.
    void prefetchForStep() const { __builtin_prefetch(&declared_); }

private:
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;

    template <class Name, class T>
    void forward(Name name, T value) {
        if (machine_)
            machine_->setParam(name, value);
    }
};

} // namespace ferrowick
