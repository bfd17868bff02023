#pragma once

#include "core/ecs/component.h"

#include <string>
#include <vector>

// Entries of skill files that steer how the file's other components are loaded or applied.

namespace ferrowick {

/// Raises one value of an earlier entry by a fixed amount per skill level. It is never added to a unit.
class SkillUpgradeComp final : public Component<SkillUpgradeComp, ComponentType::SkillUpgrade> {
public:
    static constexpr int kNoLevelCap = -1;

    PROPERTY(std::string, CompName);
    /// The name of the value to raise.
    PROPERTY(std::string, DataHandle);
    PROPERTY(float, UpgradeValue);
    PROPERTY(int, MaxUpgradeLevel, kNoLevelCap);
    /// The loader skips the entry altogether.
    PROPERTY(bool, IsNotShowInUI);
    DATA_FIELDS(CompName, DataHandle, UpgradeValue, MaxUpgradeLevel, IsNotShowInUI);

    /// What the value has gained by that skill level.
    float amountAt(int level) const;
};

/// Holds back the rest of the list for a while.
class DelaySkillComp final : public Component<DelaySkillComp, ComponentType::DelaySkill> {
public:
    PROPERTY(float, DelayTime);
    DATA_FIELDS(DelayTime);
};

/// Ends the list and switches the skill to other files; an empty name leaves that file as it is.
class ModifySkillComp final : public Component<ModifySkillComp, ComponentType::ModifySkill> {
public:
    PROPERTY(std::string, SelfSkillUrl);
    PROPERTY(std::string, TargetSkillUrl);
    DATA_FIELDS(SelfSkillUrl, TargetSkillUrl);
};

/// Ties the next entries, and objects the unit has just created, to itself: removing it removes them all.
class GroupingComp final : public Component<GroupingComp, ComponentType::Grouping> {
public:
    /// The size of the group, this entry included.
    PROPERTY(int, NumComponent);
    PROPERTY(int, NumCreateObjectComponent);
    DATA_FIELDS(NumComponent, NumCreateObjectComponent);

    READONLY_PROPERTY(std::vector<ComponentRef<GameComponent>>, ListComponents);

    bool isFull() const { return std::ssize(ListComponents_) >= getNumComponent(); }
    void addComponentPtr(const ComponentPtr& component) { ListComponents_.emplace_back(component.get()); }

private:
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;

    std::vector<GameObjectPtr> objects_;
};

/// Turns the unit's attacks to the targets the skill has found.
class UpdateTargetFromSkillComp final
    : public Component<UpdateTargetFromSkillComp, ComponentType::UpdateTargetFromSkill> {};

} // namespace ferrowick
