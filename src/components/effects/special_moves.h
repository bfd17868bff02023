#pragma once

#include "components/combat/hit_list.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <memory>
#include <string>

namespace ferrowick {

class ExtraAttackSpeedComp;
class ResistanceCrowdControlComp;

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
    PROPERTY(std::shared_ptr<ExtraAttackSpeedComp>, SpeedBonus);
    PROPERTY(std::shared_ptr<ResistanceCrowdControlComp>, Resistance);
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
    PROPERTY(std::string, SelfSkillUrl);
    /// The skill file given to everything it hits.
    PROPERTY(std::string, TargetSkillUrl);
    DATA_FIELDS(Range, Speed, DamagePercent, TargetTags, ExcludeTags, SelfSkillUrl, TargetSkillUrl);

    PROPERTY(Vec3, Direction);
    PROPERTY(Vec3, StartPosition);
    PROPERTY(std::shared_ptr<ResistanceCrowdControlComp>, Resistance);

    HitList hitObjects;
};

} // namespace ferrowick
