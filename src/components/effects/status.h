#pragma once

#include "components/combat/crowd_control_role.h"
#include "core/ecs/component.h"

#include <vector>

namespace ferrowick {

/// What a unit can be immune to. The numbers are stored in data files, and from HealthLoss on they part ways with those
/// of CrowdControlType. AttackBlock and SkillBlock can be listed but protect from nothing.
enum class Resistance {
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
    HealthLoss,
    Break,
    Charm
};

/// Makes its unit immune to the listed things. A unit may carry several lists.
class ResistanceCrowdControlComp final
    : public Component<ResistanceCrowdControlComp, ComponentType::ResistanceCrowdControl> {
public:
    PROPERTY(std::vector<Resistance>, ListResistance);
    DATA_FIELDS(ListResistance);
};

/// True when any of the unit's lists holds `resistance`.
bool resists(const GameObject& unit, Resistance resistance);
/// Gives the unit a list of its own, for the giver to remove again. Null when the unit is gone.
ResistanceCrowdControlComp* grantResistance(GameObject& unit, std::vector<Resistance> list);
/// Every resistance from the first up to and including `last`.
std::vector<Resistance> resistancesUpTo(Resistance last);

/// The crowd controls that are on a unit now, in order of arrival. Movement, attacks, skills and the AI ask it what is
/// allowed and never look at single controls. It also holds the animation still during a stun or a freeze, and tells
/// the unit's AI and movement, which keep what they are allowed, of every change.
class StatusComp final : public Component<StatusComp, ComponentType::Status> {
public:
    /// A control that forbids skills also breaks off any channelling.
    void addICrowdControl(ICrowdControl* control);
    void removeICrowdControl(const ICrowdControl* control);
    /// Interrupts each such control once, front to back; none of them is listed afterwards.
    void removeAllCrowdControl(CrowdControlType type);
    void removeAllCrowdControl();
    bool isAllowMove() const { return allAllow(&ICrowdControl::isAllowMove); }
    bool isAllowAttack() const { return allAllow(&ICrowdControl::isAllowAttack); }
    bool isAllowUseSkill() const { return allAllow(&ICrowdControl::isAllowUseSkill); }
    bool isAllowActivePassiveSkill() const { return allAllow(&ICrowdControl::isAllowActivePassiveSkill); }
    bool isAllowControl() const { return allAllow(&ICrowdControl::isAllowControl); }
    void handleAnimWhenChangeStatus();

private:
    using Question = bool (ICrowdControl::*)() const;

    /// Nearly every unit is under no control at all, so the empty list is answered where the question is asked.
    bool allAllow(Question question) const { return controls_.empty() || eachListedAllows(question); }
    bool eachListedAllows(Question question) const;
    void interrupt(ICrowdControl* control);
    /// Follows a change of the list.
    void changed();
    /// Hands each AI and movement of the unit, enabled or not, what `status` allows.
    void tellKeepers(const StatusComp* status) const;

    bool onDetach(const GameObjectPtr& owner) override;

    std::vector<ICrowdControl*> controls_;
};

} // namespace ferrowick
