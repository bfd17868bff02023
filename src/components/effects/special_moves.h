#pragma once

#include "components/combat/hit_list.h"
#include "components/combat/skill_component_data.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <optional>
#include <string>

namespace ferrowick {

class ActionComp;
class ExtraAttackSpeedComp;
class ResistanceCrowdControlComp;
class TakeStunComp;

/// Makes its unit leap to a random spot near a point, which becomes its home. It acts while being added.
class JumpComp final : public Component<JumpComp, ComponentType::Jump> {
public:
    static constexpr float kDefaultHeight = 100;

    JumpComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(Vec3, Position);
    /// Half the size of the landing area.
    PROPERTY(Vec3, Range);
    PROPERTY(float, Height, kDefaultHeight);
    DATA_FIELDS(Position, Range, Height);

    /// The launch velocity of a leap through `end`.
    static Vec3 calculateCurveTrajectory(Vec3 start, Vec3 end, float gravity, bool mirrorsDownhill);

private:
    bool onAttach(const GameObjectPtr& owner) override;
};

/// Carries one object up into the air, holds it there, and remembers what it takes to undo that.
class Lift {
public:
    void raise(GameObject& object, float height, float seconds);
    /// Gives the object its weight back; one that has none is put back at its old height. Does nothing unless raised.
    void drop(GameObject& object);

private:
    struct Start {
        float height = 0;
        float gravityScale = 0;
    };

    std::optional<Start> start_;
    ComponentRef<ActionComp> rise_;
};

/// Lifts the unit's target helpless into the air; the unit leaps after it and strikes until it is gone.
class KnockOutComp final : public Component<KnockOutComp, ComponentType::KnockOut> {
public:
    KnockOutComp() { setIsAllowMutiple(false); }

    PROPERTY(float, JumpTime);
    PROPERTY(float, JumpHeight);
    DATA_FIELDS(JumpTime, JumpHeight);

    PROPERTY(GameObjectPtr, Target);
    PROPERTY(bool, IsJumping);
    /// Seconds from the leap until the strike.
    PROPERTY(float, CurrentDurationJump, 1);
    PROPERTY(ComponentRef<ExtraAttackSpeedComp>, SpeedBonus);
    PROPERTY(ComponentRef<ResistanceCrowdControlComp>, Resistance);
    Lift leap;

    // What has been done to the target.
    PROPERTY(bool, WasTargetable);
    PROPERTY(ComponentRef<TakeStunComp>, TargetStun);
    PROPERTY(ComponentRef<ResistanceCrowdControlComp>, TargetResistance);
    Lift targetLift;
};

/// A charge: at full speed the unit tosses aside each ground unit it runs into, once.
class GoreComp final : public Component<GoreComp, ComponentType::Gore> {
public:
    PROPERTY(float, Speed);
    PROPERTY(Vec3, Force);
    DATA_FIELDS(Speed, Force);

    HitList hitObjects;
};

/// Ends its object's spinning animation once it is back near the ground.
class SpinComp final : public Component<SpinComp, ComponentType::Spin> {
public:
    PROPERTY(float, Height);
    /// Seconds before the height is first looked at.
    PROPERTY(float, DelayCheckSpin);
    DATA_FIELDS(Height, DelayCheckSpin);
};

/// An invulnerable dash at the unit's target that hits each enemy on the way once.
class HeadbuttComp final : public Component<HeadbuttComp, ComponentType::Headbutt> {
public:
    /// The length of the dash.
    PROPERTY(float, Range);
    PROPERTY(float, Speed);
    PROPERTY(float, DamagePercent);
    PROPERTY(TagMasks, TargetTags);
    PROPERTY(TagMasks, ExcludeTags);
    /// The skill file given to the unit when the dash ends.
    READONLY_PROPERTY(std::string, SelfSkillUrl);
    /// The skill file given to everything it hits.
    READONLY_PROPERTY(std::string, TargetSkillUrl);
    DATA_FIELDS(Range, Speed, DamagePercent, TargetTags, ExcludeTags, SelfSkillUrl, TargetSkillUrl);

    /// The tag lists as masks, one for each entry, which the setters build.
    const TagMasks& getTargetMasks() const { return getTargetTags(); }
    const TagMasks& getExcludeMasks() const { return getExcludeTags(); }

    /// These load the file at once, at level 0. An empty name keeps what is loaded.
    void setSelfSkillUrl(std::string url);
    void setTargetSkillUrl(std::string url);
    SkillComponentData* getComponentDataSkillSelf() { return selfSkill_ ? &*selfSkill_ : nullptr; }
    SkillComponentData* getComponentDataSkillTarget() { return targetSkill_ ? &*targetSkill_ : nullptr; }

    PROPERTY(Vec3, Direction);
    PROPERTY(Vec3, StartPosition);
    PROPERTY(ComponentRef<ResistanceCrowdControlComp>, Resistance);

    HitList hitObjects;

private:
    std::optional<SkillComponentData> selfSkill_;
    std::optional<SkillComponentData> targetSkill_;
};

} // namespace ferrowick
