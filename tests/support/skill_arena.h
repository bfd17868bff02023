#pragma once

#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "core/events/battle_events.h"
#include "support/arena.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ferrowick::test {

/// A component that is on no object yet, as an entry for a skill file.
template <class T, class SetUp>
ComponentPtr entry(SetUp setUp) {
    const auto component = std::make_shared<T>();
    setUp(*component);
    return component;
}

/// An arena in battle for testing skills. Its skill files add named marks, which do nothing but show where a list went.
class SkillArena : public Arena {
protected:
    using SkillType = SkillComp::SkillType;
    using TargetType = SkillComp::TargetType;

    SkillArena();

    /// What the robot's pool would answer to a check. Nothing is ever taken from it.
    float energy = 100;

    static ComponentPtr mark(const std::string& name);
    static ComponentPtr delay(float seconds);
    /// Creates `count` objects of a prefab.
    static ComponentPtr creation(const std::string& prefab, int count);
    /// The names of the marks on a unit, run together in their order of arrival.
    static std::string marksOn(const GameObjectPtr& unit);

    /// Writes a skill file and gives its path.
    std::string skillFile(const std::vector<ComponentPtr>& entries);

    /// A unit of the player whose skills cost energy.
    GameObjectPtr addGadget();
    /// Gives the unit a skill that has one charge, and a skill manager if it has none.
    static SkillComp& addSkill(const GameObjectPtr& unit, SkillType type, const std::function<void(SkillComp&)>& setUp);
    static void touch(const GameObjectPtr& unit) { publish(SelfTouchEvent{.object = unit}); }

private:
    int fileCount_ = 0;
};

} // namespace ferrowick::test
