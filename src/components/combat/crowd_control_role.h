#pragma once

#include "components/combat/role_component.h"
#include "core/ecs/component.h"

#include <memory>

namespace ferrowick {

class StatusComp;

enum class CrowdControlType {
    Stun,
    Freeze,
    Slow,
    Root,
    Taunt,
    KnockBack,
    AttackBlock,
    SkillBlock,
    Fear,
    Blind,
    Break,
    Charm,
    Channelling,
};

/// The role of a component that stands on its unit's status list, where it may forbid things by its type alone.
/// On a unit without a StatusComp it is neither resisted nor listed, and forbids nothing.
class ICrowdControl {
public:
    using CrowdControlType = ferrowick::CrowdControlType;

    virtual ~ICrowdControl() = default;

    PROPERTY(float, Duration);
    PROPERTY(CrowdControlType, CrowdControlType, CrowdControlType::Stun);
    PROPERTY(float, ElapsedTime);

    /// Joins the status list or, when the unit resists, marks `component` to be hidden from the systems and removed
    /// right after it has been added.
    bool subcribeCrowdControl(const GameObjectPtr& owner, GameComponent& component);
    bool unSubcribeCrowdControl(const GameObjectPtr& owner, const GameComponent& component);

    void updateCrowdControl(float dt) { setElapsedTime(getElapsedTime() + dt); }
    bool isExpiredCrowdControl() const { return getDuration() <= getElapsedTime(); }
    /// Counts one frame off; true when the control is over.
    bool runOut(float dt) {
        updateCrowdControl(dt);
        return isExpiredCrowdControl();
    }

    bool isAllowMove() const;
    bool isAllowAttack() const;
    bool isAllowUseSkill() const;
    bool isAllowActivePassiveSkill() const;
    /// Whether the AI may steer the unit.
    bool isAllowControl() const;

    /// Ends the control early by removing its component.
    virtual void onInteruptedCrowdControl();

protected:
    void enlist(const GameObjectPtr& owner, GameComponent& self) { subcribeCrowdControl(owner, self); }
    void withdraw(const GameObjectPtr& owner, GameComponent& self) { unSubcribeCrowdControl(owner, self); }

private:
    std::weak_ptr<GameComponent> component_;
    std::weak_ptr<StatusComp> status_;
};

/// Base of a component that is a crowd control of one type for as long as it is attached.
template <class Self, ComponentType kTypeNumber, CrowdControlType kControlType, class... OtherRoles>
class ControlComponent : public RoleComponent<Self, kTypeNumber, ICrowdControl, OtherRoles...> {
protected:
    ControlComponent() { this->setCrowdControlType(kControlType); }
};

} // namespace ferrowick
