#pragma once

#include "ai/fsm_comp.h"
#include "components/combat/targeting.h"
#include "core/geometry.h"
#include "core/scene/transform_comp.h"
#include "engine/base/object_arena.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace ferrowick {

class FSMTransition;
class IAttack;

/// The components of a few classes that a behaviour's look-ups find on its unit, kept by a behaviour that looks them up
/// in every step. Their slots lie on a line of the object that the machine's walk does not read, whereas the behaviour
/// lies on one that the walk has just fetched. They are looked up afresh whenever a component of any of these classes,
/// or a machine's component, has joined or left an object, or been turned on or off, since they were last looked up:
/// until then the machine is on the same unit, and every object's look-up of the classes finds the same components.
template <class... T>
class KeptLookups {
public:
    /// The components in the order of their classes, each null where the unit has none.
    const std::tuple<T*...>& of(const GameObject& unit) {
        if (const std::uint64_t stamp = stampNow(); stamp != stamp_) {
            stamp_ = stamp;
            found_ = {unit.get<T>()...};
        }
        return found_;
    }

private:
    /// The counts only grow, so that their sum stays the same only while each of them does. None is below one once a
    /// machine has joined its unit, and so the first look-up always takes place.
    static std::uint64_t stampNow() {
        return (GameObject::changesOf(FSMComp::kType) + ... + GameObject::changesOf(T::kType));
    }

    std::uint64_t stamp_ = 0;
    std::tuple<T*...> found_{};
};

/// What a unit does while its machine is in one state.
///
/// A behaviour never chooses the next state and never moves its unit. It reports what it measures as parameters,
/// which the file's transitions test, and gives the AI a point to steer to. Its hooks run only while the machine is
/// attached to a unit; `update` also runs in the step in which the state is entered. Every unit steps its current
/// behaviour in every frame, so behaviours live in the arena beside the units and their machines.
class IStateLogic : public engine::ArenaPlaced {
public:
    virtual ~IStateLogic() = default;

    PROPERTY(FSMComp*, FSM);

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float /*dt*/) {}

    /// Decides alone whether a multi-case transition fires.
    virtual bool checkMultiCase(const FSMTransition& /*transition*/) { return false; }

protected:
    GameObjectPtr unit() const { return FSM_->getGameObject(); }
    /// The same without a share in it, for a look within a hook, which runs only while the machine is attached.
    const GameObject& self() const { return *FSM_->peekGameObject(); }

    /// The unit's component of the class, or null.
    template <class T>
    T* own() const {
        return FSM_->sibling<T>();
    }

    template <class T>
    void report(FSMParamName parameter, T value) const {
        FSM_->setParam(parameter, value);
    }
    void reportTargetLost() const { report(fsm_param::kHasTarget, false); }

    /// The attack that the unit uses now, or null.
    IAttack* currentAttack() const;

    // Behaviours ask for the unit's place and target in every step, so that these are defined here.

    /// Nothing for a unit that cannot be steered, because it lacks a transform or an `AIComp`.
    std::optional<Vec3> position() const {
        const auto* transform = steeredTransform();
        return transform ? std::optional(transform->getPosition()) : std::nullopt;
    }
    /// The transform behind `position`, or null. A step that reads the place many times reads it here, so that the
    /// place stays in registers instead of passing through an optional on the stack.
    const TransformComp* steeredTransform() const { return steeredTransform(own<AIComp>()); }
    /// The same for a step that has found the unit's AI already, or null.
    const TransformComp* steeredTransform(const AIComp* ai) const { return ai ? own<TransformComp>() : nullptr; }

    /// The AI's target, if it is still in play.
    GameObjectPtr presentTarget() const { return presentTarget(own<AIComp>()); }
    /// The same for a step that has found the unit's AI already, or null.
    static GameObjectPtr presentTarget(const AIComp* ai) { return shareOf(targetInPlay(ai)); }

    /// The same, but a unit that has an AI and no such target reports the loss.
    GameObjectPtr checkedTarget() const { return shareOf(checkedEntry()); }
    /// The same without a share in it, for a step that neither attacks nor changes the AI's targets, so that the AI
    /// keeps the target for as long as the step looks at it.
    const GameObject* peekCheckedTarget() const { return peekCheckedTarget(own<AIComp>()); }
    /// The same for a step that has found the unit's AI already, or null.
    const GameObject* peekCheckedTarget(const AIComp* ai) const {
        if (const GameObject* target = ai ? ai->peekTarget() : nullptr; target && !target->isRemoved())
            return target;
        if (ai)
            reportTargetLost();
        return nullptr;
    }

    void stand() const;

    /// Steers to the goal, or stands once it is within the tolerance, and gives what is left of the way to that
    /// point. For a unit that has a `position`.
    float approach(Vec3 goal, float tolerance) const;

    /// The clock behind the parameter "time".
    void resetTime() { time_ = 0; }
    void reportTime(float dt = 0) { report(fsm_param::kTime, time_ += dt); }

private:
    /// Where the AI holds its target, if that is still in play; the target is read in place, so that only one that
    /// is wanted is copied.
    static const GameObjectPtr* targetInPlay(const AIComp* ai) {
        if (!ai || ai->getNumTarget() == 0)
            return nullptr;
        const GameObjectPtr& target = ai->getTargetAt(0);
        return isInPlay(target) ? &target : nullptr;
    }
    /// The same, having reported the loss of a target where that applies.
    const GameObjectPtr* checkedEntry() const {
        const auto* ai = own<AIComp>();
        const GameObjectPtr* target = targetInPlay(ai);
        if (!target && ai)
            reportTargetLost();
        return target;
    }
    static GameObjectPtr shareOf(const GameObjectPtr* entry) { return entry ? *entry : nullptr; }

    float time_ = 0;
};

} // namespace ferrowick
