#pragma once

#include "components/combat/crowd_control_role.h"
#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <string>

namespace ferrowick {

/// One skill of a unit: its kind, whom it reaches, what it costs, how often it can be used, and the files that list the
/// components it gives its user and its targets. While it channels it stands on its unit's status list.
class SkillComp final : public Component<SkillComp, ComponentType::Skill>, public ICrowdControl {
public:
    enum class SkillType { Passive, Active, Automatic, Toggle, InertToggle, Triggered };
    enum class UnitAffectType { Allies, Enemies };
    enum class AreaAffectType { Anywhere, WithinRadius, NeighbouringSlots };
    /// Chosen and AimedArea are aimed by the player; AimedArea and ByTag search alike.
    enum class TargetType { Chosen, AimedArea, ByTag, CurrentTarget, LastHitter, CreatedObjects };
    enum class NumberTargetType { All, Percent, Count };

    SkillComp() { setCrowdControlType(CrowdControlType::Channelling); }

    PROPERTY(int, SkillId);
    PROPERTY(SkillType, SkillType, SkillType::Passive);
    /// The skill is to be used or, for a passive one, is switched on.
    PROPERTY(bool, IsActive);
    /// The animator flag that is raised while the skill channels.
    PROPERTY(std::string, AnimChanellingName);
    /// The animator trigger that starts the skill; without one it takes effect at once.
    PROPERTY(std::string, AnimName);
    PROPERTY(UnitAffectType, UnitAffectType, UnitAffectType::Allies);
    PROPERTY(AreaAffectType, AreaAffectType, AreaAffectType::Anywhere);
    PROPERTY(TargetType, TargetType, TargetType::ByTag);
    PROPERTY(NumberTargetType, NumberTargetType, NumberTargetType::All);
    /// A percentage is of the energy pool's maximum.
    PROPERTY(EnergyCostType, EnergyCostType, EnergyCostType::Fixed);
    /// Also reaches units that join the battle later.
    PROPERTY(bool, IsAura);
    PROPERTY(bool, IsSelfInclude);
    PROPERTY(bool, IsTargetableRequire);
    PROPERTY(ElementType, AffectedElement, ElementType::None);
    PROPERTY(TagMasks, AffectTags);
    PROPERTY(TagMasks, ExcludeAffectTags);
    PROPERTY(float, AffectRadius);
    PROPERTY(int, NumberTarget);
    PROPERTY(float, BaseEnergy);
    PROPERTY(float, Energy);
    PROPERTY(float, EnergyUpgradePerLevel);
    PROPERTY(float, BaseCoolDown);
    PROPERTY(float, CoolDown);
    PROPERTY(float, CurrentCoolDown);
    PROPERTY(float, ChannelingDuration);
    PROPERTY(int, ChargeNumber, 1);
    PROPERTY(int, CurrentChargeNumber);
    PROPERTY(std::string, SelfChannelingUrl);
    PROPERTY(std::string, TargetChannelingUrl);
    PROPERTY(std::string, SelfSkillUrl);
    PROPERTY(std::string, TargetSkillUrl);
    PROPERTY(Vec2, CoolDownBarOffset);
    PROPERTY(std::string, SeekingWeightName);
    PROPERTY(std::string, TriggerUrl);
    DATA_FIELDS(Duration, SkillId, SkillType, IsActive, AnimChanellingName, AnimName, UnitAffectType, AreaAffectType,
                TargetType, NumberTargetType, EnergyCostType, IsAura, IsSelfInclude, IsTargetableRequire,
                AS_ENUM(AffectedElement, "ElementComp::ElementType"), AffectTags, ExcludeAffectTags, AffectRadius,
                NumberTarget, BaseEnergy, Energy, EnergyUpgradePerLevel, BaseCoolDown, CoolDown, CurrentCoolDown,
                ChannelingDuration, ChargeNumber, CurrentChargeNumber, SelfChannelingUrl, TargetChannelingUrl,
                SelfSkillUrl, TargetSkillUrl, CoolDownBarOffset, SeekingWeightName, TriggerUrl);

    PROPERTY(int, SkillLevel);
    /// The animation has been started and the effect waits for its trigger time.
    PROPERTY(bool, IsWaitAnimFinish);
    PROPERTY(float, CurrentIntervalAura, 0.1f);
    PROPERTY(bool, IsCoolDownFreeze);
    PROPERTY(bool, IsChanneling);
    PROPERTY(float, ChannelingTime);
    PROPERTY(bool, IsAlreadyActivePassive);
    PROPERTY(bool, IsPreviousActivePassive);
    PROPERTY(bool, IsToggleOn);
    PROPERTY(GameObjectPtr, Target);
    /// Where the player or auto-play aimed the skill.
    PROPERTY(Vec2, TargetPosition);

    bool isReady() const { return getCurrentChargeNumber() > 0; }
    /// Asks for the skill to be used in the next update.
    void setActive() {
        setIsActive(true);
        setIsChanneling(false);
        setChannelingTime(0);
    }
};

} // namespace ferrowick
