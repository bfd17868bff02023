#pragma once

#include "components/combat/crowd_control_role.h"
#include "components/effects/status_signs.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <memory>

// Crowd controls as they sit on their victim. Each is a timed entry of the victim's status list, from attach to detach;
// what it forbids follows from its type, and its system shows it and ends it. A resisted one is removed again at once.

namespace ferrowick {

class ExtraMovementComp;
class SubParticleComp;

/// Holds its victim still: no walking, attacking or skills, and no animation.
class TakeStunComp final : public ControlComponent<TakeStunComp, ComponentType::TakeStun, CrowdControlType::Stun>,
                           public Marked {
public:
    DATA_FIELDS(Duration);
};

/// A stun that coats its victim in ice.
class TakeFreezeComp final
    : public ControlComponent<TakeFreezeComp, ComponentType::TakeFreeze, CrowdControlType::Freeze>,
      public Tinted {
public:
    DATA_FIELDS(Duration);
};

/// Changes its victim's walking speed.
class TakeEffectMovementComp final
    : public ControlComponent<TakeEffectMovementComp, ComponentType::TakeEffectMovement, CrowdControlType::Slow>,
      public Tinted {
public:
    /// Percent of the victim's speed that is added; negative slows.
    PROPERTY(float, BuffPercent);
    DATA_FIELDS(Duration, BuffPercent);

    PROPERTY(std::shared_ptr<ExtraMovementComp>, SpeedModifier);
};

/// Keeps its victim from walking.
class TakeRootComp final : public ControlComponent<TakeRootComp, ComponentType::TakeRoot, CrowdControlType::Root> {
public:
    DATA_FIELDS(Duration);
};

/// Turns its victim on the taunter and keeps it from using skills. A second taunt is refused while one lasts.
class TakeTauntComp final : public ControlComponent<TakeTauntComp, ComponentType::TakeTaunt, CrowdControlType::Taunt>,
                            public Marked {
public:
    TakeTauntComp() { setIsAllowMutiple(false); }

    DATA_FIELDS(Duration);

    /// The taunter.
    PROPERTY(GameObjectPtr, Target);

private:
    bool onDetach(const GameObjectPtr& victim) override;
};

/// Throws its victim, who is helpless until it comes to rest, whatever the duration.
class TakeKnockBackComp final
    : public ControlComponent<TakeKnockBackComp, ComponentType::TakeKnockBack, CrowdControlType::KnockBack> {
public:
    PROPERTY(Vec3, Force);
    DATA_FIELDS(Duration, Force);
};

/// Keeps its victim from attacking.
class AttackBlockedComp final
    : public ControlComponent<AttackBlockedComp, ComponentType::AttackBlocked, CrowdControlType::AttackBlock> {
public:
    static constexpr float kDefaultDuration = 4;

    AttackBlockedComp() { setDuration(kDefaultDuration); }

    DATA_FIELDS(Duration);
};

/// Silences its victim: no skills.
class SkillBlockedComp final
    : public ControlComponent<SkillBlockedComp, ComponentType::SkillBlocked, CrowdControlType::SkillBlock>,
      public Marked {
public:
    static constexpr float kDefaultDuration = 4;

    SkillBlockedComp() { setDuration(kDefaultDuration); }

    PROPERTY(int, NumberTapToUnlock);
    DATA_FIELDS(Duration, NumberTapToUnlock);
};

/// Takes its victim out of the AI's hands and sends it running home.
class TakeFearComp final : public ControlComponent<TakeFearComp, ComponentType::TakeFear, CrowdControlType::Fear>,
                           public Marked {
public:
    static constexpr float kDefaultDuration = 4;

    TakeFearComp() { setDuration(kDefaultDuration); }

    DATA_FIELDS(Duration);
};

/// Switches its victim's passive skills off.
class BreakComp final : public ControlComponent<BreakComp, ComponentType::Break, CrowdControlType::Break> {
public:
    static constexpr float kDefaultDuration = 1;

    BreakComp() { setDuration(kDefaultDuration); }

    DATA_FIELDS(Duration);
};

/// Makes its victim walk harmlessly toward the charmer. A second charm is refused while one lasts.
class TakeCharmComp final : public ControlComponent<TakeCharmComp, ComponentType::TakeCharm, CrowdControlType::Charm> {
public:
    TakeCharmComp() { setIsAllowMutiple(false); }

    DATA_FIELDS(Duration);

    /// The charmer.
    PROPERTY(GameObjectPtr, Target);

private:
    bool onAttach(const GameObjectPtr& victim) override;
    bool onDetach(const GameObjectPtr& victim) override;

    ComponentRef<SubParticleComp> hearts_;
};

} // namespace ferrowick
