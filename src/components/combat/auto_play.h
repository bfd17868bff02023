#pragma once

#include "core/ecs/component.h"

namespace ferrowick {

/// The switches of auto-play, and the weights by which it judges whether a moment is worth a skill.
class AutoPlayComp final : public Component<AutoPlayComp, ComponentType::AutoPlay> {
public:
    PROPERTY(bool, IsAutoUseSkill);
    /// Weighs the situation instead of using the first ready skill; wins over IsAutoUseSkill.
    PROPERTY(bool, IsAutoUseSkillBetter);
    PROPERTY(bool, IsAutoCollectMaterial);
    PROPERTY(float, HpWeight);
    PROPERTY(float, EnergyWeight);
    PROPERTY(float, NumEnemyWeight);
    PROPERTY(float, DistanceEnemyWeight);
    PROPERTY(float, SkillRobotWeight);
    PROPERTY(float, SkillGroundWeight);
    PROPERTY(float, SkillAirWeight);
    /// The score below which no skill is used.
    PROPERTY(float, ActivePoint);
    /// The score from which a dearer skill is preferred.
    PROPERTY(float, DangerPoint);
    DATA_FIELDS(IsAutoUseSkill, IsAutoUseSkillBetter, IsAutoCollectMaterial, HpWeight, EnergyWeight, NumEnemyWeight,
                DistanceEnemyWeight, SkillRobotWeight, SkillGroundWeight, SkillAirWeight, ActivePoint, DangerPoint);
};

} // namespace ferrowick
