#pragma once

#include "components/combat/crowd_control_role.h"
#include "components/combat/unit_bar.h"
#include "core/battle_types.h"
#include "core/ecs/component.h"
#include "core/geometry.h"
#include "core/trigger/trigger_data.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

class SeekingWeightComp;
class SkillComponentData;

/// One skill of a unit: its kind, whom it reaches, what it costs, how often it can be used, and the files that list the
/// components it gives its user and its targets. While it channels it stands on its unit's status list.
///
/// A skill knows how to take effect but never decides when: whoever wants it used calls `setActive`, and `SkillSystem`
/// carries it out. What its lists have added belongs to the units and stays there when the skill is detached.
class SkillComp final : public Component<SkillComp, ComponentType::Skill>, public ICrowdControl {
public:
    enum class SkillType { Passive, Active, Automatic, Toggle, InertToggle, Triggered };
    enum class UnitAffectType { Allies, Enemies };
    enum class AreaAffectType { Anywhere, WithinRadius, NeighbouringSlots };
    /// Chosen and AimedArea are aimed by the player; AimedArea and ByTag search alike.
    enum class TargetType { Chosen, AimedArea, ByTag, CurrentTarget, LastHitter, CreatedObjects };
    enum class NumberTargetType { All, Percent, Count };

    /// The files that a `ModifySkillComp` asks for; an empty name leaves that list as it is.
    struct FileSwitch {
        std::string selfSkillUrl;
        std::string targetSkillUrl;
    };

    SkillComp();
    ~SkillComp() override;

    PROPERTY(int, SkillId);
    /// Tells the unit's skill list, which may then hold a ready skill.
    void setSkillType(SkillType type);
    READONLY_PROPERTY(SkillType, SkillType, SkillType::Passive);
    /// The skill is to be used or, for a passive one, is switched on.
    PROPERTY(bool, IsActive);

private:
    /// A list has added components since its last sweep, or waits out a delay. Only then has `updateAddComp` anything
    /// to do: most skills of a crowd have neither in most frames, and their lists are then left unread. `SkillSystem`
    /// reads it in every frame, with the kind and the state above, which share its line.
    bool hasListWork_ = false;

public:
    // `SkillSystem` reads the cool-down and the charges of every skill that cools down in every frame, and whoever
    // looks for a ready skill reads the kind and the charges of each that it passes, so these share the kind's line.
    /// A charge makes the skill ready, which its unit's skill list is told.
    void setCurrentChargeNumber(int charges);
    READONLY_PROPERTY(int, CurrentChargeNumber);
    PROPERTY(float, CoolDown);
    PROPERTY(float, CurrentCoolDown);
    /// Stands by the cool-down, with which `SkillSystem` reads it in every frame.
    PROPERTY(bool, IsCoolDownFreeze);
    PROPERTY(int, ChargeNumber, 1);

private:
    /// Brought in line in every frame of a cool-down, and so kept with it, apart from the charge bar.
    UnitBar coolDownBar_;

public:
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
    PROPERTY(float, ChannelingDuration);
    READONLY_PROPERTY(std::string, SelfChannelingUrl);
    READONLY_PROPERTY(std::string, TargetChannelingUrl);
    READONLY_PROPERTY(std::string, SelfSkillUrl);
    READONLY_PROPERTY(std::string, TargetSkillUrl);
    READONLY_PROPERTY(Vec2, CoolDownBarOffset);
    PROPERTY(std::string, SeekingWeightName);
    READONLY_PROPERTY(std::string, TriggerUrl);
    DATA_FIELDS(Duration, SkillId, SkillType, IsActive, AnimChanellingName, AnimName, UnitAffectType, AreaAffectType,
                TargetType, NumberTargetType, EnergyCostType, IsAura, IsSelfInclude, IsTargetableRequire,
                AS_ENUM(AffectedElement, "ElementComp::ElementType"), AffectTags, ExcludeAffectTags, AffectRadius,
                NumberTarget, BaseEnergy, Energy, EnergyUpgradePerLevel, BaseCoolDown, CoolDown, CurrentCoolDown,
                ChannelingDuration, ChargeNumber, CurrentChargeNumber, SelfChannelingUrl, TargetChannelingUrl,
                SelfSkillUrl, TargetSkillUrl, CoolDownBarOffset, SeekingWeightName, TriggerUrl);

    READONLY_PROPERTY(int, SkillLevel);
    /// The animation has been started and the effect waits for its trigger time.
    PROPERTY(bool, IsWaitAnimFinish);
    PROPERTY(float, CurrentIntervalAura, 0.1f);
    PROPERTY(bool, IsChanneling);
    PROPERTY(float, ChannelingTime);
    PROPERTY(bool, IsAlreadyActivePassive);
    PROPERTY(bool, IsPreviousActivePassive);
    PROPERTY(bool, IsToggleOn);
    PROPERTY(GameObjectPtr, Target);
    /// Where the player or auto-play aimed the skill.
    PROPERTY(Vec2, TargetPosition);
    READONLY_PROPERTY(std::vector<TriggerCondition>, TriggerActiveConditions);
    READONLY_PROPERTY(std::vector<TriggerCondition>, TriggerDeactiveConditions);

    // Files. Each setter loads its file anew, once there is an owner; an empty name keeps what was loaded before.

    void setSelfChannelingUrl(std::string path);
    void setTargetChannelingUrl(std::string path);
    void setSelfSkillUrl(std::string path);
    void setTargetSkillUrl(std::string path);
    void setTriggerUrl(std::string path);
    /// Each list is null while the skill has no such file.
    SkillComponentData* getComponentDataSkillSelf() const { return skillLists_.self.get(); }
    SkillComponentData* getComponentDataSkillTarget() const { return skillLists_.target.get(); }
    SkillComponentData* getComponentDataChannelingSelf() const { return channelingLists_.self.get(); }
    SkillComponentData* getComponentDataChannelingTarget() const { return channelingLists_.target.get(); }
    /// Raises the cost from its present base and reloads the self and target lists, so call it once, on a new skill.
    void setSkillLevel(int level);
    /// Takes effect as soon as the list that asks for it has been applied.
    void requestSwitch(FileSwitch files) { requestedSwitch_ = std::move(files); }

    // Use.

    bool isReady() const { return getCurrentChargeNumber() > 0; }
    /// Hints that the skill's type and `isReady` are asked soon, which read one line.
    void prefetchReadiness() const { __builtin_prefetch(&SkillType_); }
    /// Its use has been asked for or is under way.
    bool isInUse() const { return getIsActive() || getIsChanneling(); }
    /// The player or auto-play must name a place first.
    bool needsAiming() const { return TargetType_ == TargetType::Chosen || TargetType_ == TargetType::AimedArea; }
    /// Asks for the skill to be used in the next update.
    void setActive();
    /// Takes effect at once or, with an AnimName, starts the animation whose trigger time calls `onSkill`.
    void skill();
    /// The effect: finds the targets, applies both lists and, for an active skill of the player, asks for its cost.
    void onSkill();
    /// Takes one charge. Only the use of a full skill starts the cool-down; otherwise it is running already.
    void spendCharge();
    /// Goes on with lists whose delay has run out. What follows a delay goes to the owner, in a target list too.
    void updateAddComp(float dt) {
        if (hasListWork_)
            resumeLists(dt);
    }
    /// Hints that `SkillSystem` steps the skill soon: the line of its kind, state, list work, cool-down and bar, and
    /// the fill of the bar, which a ready skill's step reads.
    void prefetchForUpdate() const {
        __builtin_prefetch(&SkillType_);
        __builtin_prefetch(&coolDownFill_);
    }
    /// Takes back whatever the self and target lists have added.
    void removeHoldingComponents();

    /// These two concern passive skills only.
    void deActivePassive();
    void reActivePassive();
    /// Puts the owner's trigger parameters back to the file's values.
    void resetTriggerData();

    void beginChanneling();
    void endChanneling();
    /// A broken channel costs a charge but no energy, and the skill stays on its unit.
    void onInteruptedCrowdControl() override;

    // Targets.

    void findTargets();
    /// The deck slots that stand next to one; none for a number that is no slot.
    static std::vector<int> getBesideIndex(int index);
    /// What the last search found; empty again once the lists have been applied.
    const std::vector<GameObjectPtr>& getFoundTargets() const { return targets_; }
    /// The weights by which the AI aims this skill, or null.
    SeekingWeightComp* getSeekingWeight() const { return seekingWeight_.get(); }
    const TagMasks& getTargetMasks() const { return getAffectTags(); }
    const TagMasks& getExcludeTargetMasks() const { return getExcludeAffectTags(); }

    /// Notes a unit that has joined the battle, if this is a passive aura or one that is channelling.
    void offerToAura(const GameObjectPtr& unit);
    /// Applies the target list to those of the noted units that qualify, however many.
    void onAura();

    // Bars. Only a skill with a cool-down, on a drawn unit with a skill manager, has them.

    void setCoolDownBarOffset(Vec2 offset);
    UnitBar& getCoolDownBar() { return coolDownBar_; }
    /// Shows the way to the next charge of a skill that stores several.
    UnitBar& getChargeBar() { return chargeBar_; }
    /// Brings the bars in line with the cool-down and the charges.
    void updateBars();

private:
    /// The two lists of one phase: the effect, or the channelling before it.
    struct Lists {
        std::unique_ptr<SkillComponentData> self;
        std::unique_ptr<SkillComponentData> target;

        template <class Action>
        void forEach(Action action) const {
            if (self)
                action(*self);
            if (target)
                action(*target);
        }
    };

    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;

    /// Tells the owner's skill list that this skill may be ready.
    void tellMayBeReady() const;
    const Lists& currentLists() const { return getIsChanneling() ? channelingLists_ : skillLists_; }
    void loadList(std::unique_ptr<SkillComponentData>& list, const std::string& path) const;
    void applyLists(const Lists& lists);
    void addCompSelf(const Lists& lists) { applyList(lists.self.get(), {getGameObject()}); }
    void addCompTarget(const Lists& lists) { applyList(lists.target.get(), targets_); }
    /// Takes a copy of the objects, because what the list adds may be the end of the owner, and so of `targets_`.
    void applyList(SkillComponentData* list, std::vector<GameObjectPtr> objects);
    void resumeLists(float dt);
    void carryOutSwitch();
    void removeSwitchedOutComponents();
    void showChanneling(bool isChanneling) const;

    void pushTarget(const GameObjectPtr& object);
    void findTargetsByTag(const GameObjectPtr& owner);
    void limitTargets();
    bool checkTargetElement(const GameObject& object) const;
    bool checkTargetPosition(const GameObject& object) const;
    bool isCurrentListHoldingAny() const;
    bool checkTargetHoldingComponent(const GameObjectPtr& object) const;

    void stackBarWith(SkillComp& other);
    void buildBars(const GameObject& owner);
    void paintCoolDownBar(std::string_view fill);

    Lists skillLists_;
    Lists channelingLists_;
    std::string_view coolDownFill_;
    std::optional<FileSwitch> requestedSwitch_;
    /// Lists that a switch has replaced. They are kept for what they hold, which the next use takes back.
    std::vector<std::unique_ptr<SkillComponentData>> switchedOut_;

    std::vector<GameObjectPtr> targets_;
    std::vector<GameObjectPtr> auraCandidates_;
    ComponentRef<SeekingWeightComp> seekingWeight_;

    UnitBar chargeBar_;
};

} // namespace ferrowick
