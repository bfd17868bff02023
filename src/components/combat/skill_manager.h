#pragma once

#include "core/ecs/component.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ferrowick {

class CreatorRoll;
class SkillComp;

/// Lists a unit's skills in the order they were attached. Touches, triggers and the AI reach skills only through it.
class SkillManagerComp final : public TellingComponent<SkillManagerComp, ComponentType::SkillManager> {
public:
    /// The skill last chosen for use.
    PROPERTY(std::shared_ptr<SkillComp>, CurrentSkill);
    READONLY_PROPERTY(std::vector<std::shared_ptr<SkillComp>>, SkillComps);

private:
    /// False only while no skill on the list can be ready: from a search that found none until a skill is added,
    /// gains a charge or changes its kind, which each tell the list. Most units search in every frame and find none for
    /// seconds, and so they read neither the list nor the skills. It stands by the list's pointers, which are read with
    /// it.
    bool mayHoldReady_ = true;
    /// The manager's number on the roll of `roll_`, which lies in the room that the flag leaves.
    std::uint32_t listing_ = 0;

    /// What the unit's skills have created, less what has left the game by the last sweep of the roll on which the
    /// manager stands.
    std::vector<GameObjectPtr> createdObjects_;
    /// The roll of a system that sweeps the managers' created objects, or null.
    CreatorRoll* roll_ = nullptr;

    friend class CreatorRoll;

    // The AI keeps whether the list may hold a ready skill, so as not to read the list in every frame to learn that
    // it does not: the list tells its object's hook of its type when that may have changed, since it joins, leaves,
    // or may hold a ready skill again.

public:
    const std::vector<GameObjectPtr>& getCreatedObjects() const { return createdObjects_; }
    /// Notes an object that one of the unit's skills has created, and puts the manager on its roll's list of those
    /// that hold any.
    void addCreatedObject(GameObjectPtr object);

    void addSkill(std::shared_ptr<SkillComp> skill) {
        SkillComps_.push_back(std::move(skill));
        noteMayBeReady();
    }
    void removeSkill(const SkillComp& skill);
    /// Told by a skill on the list that it may have become ready.
    void noteMayBeReady() {
        if (mayHoldReady_)
            return;
        mayHoldReady_ = true;
        if (GameObject* const object = peekGameObject())
            object->tellChangeOf(kType);
    }
    /// The first active skill that is ready, or empty. Whether the unit may use skills is the caller's to ask.
    std::shared_ptr<SkillComp> getReadySkill();
    /// Hints that `getReadySkill` runs soon, in two calls some time apart, since the second reads what the first
    /// fetches: the list, then the skills on it. Neither fetches anything while no skill can be ready.
    void prefetchList() const {
        if (mayHoldReady_)
            __builtin_prefetch(SkillComps_.data());
    }
    void prefetchSkills() const;
    /// Makes `skill` the current one and asks for its use, unless it is channelling.
    void activeSkill(const std::shared_ptr<SkillComp>& skill);
};

/// The skill managers of a system that lets go of the created objects that have left the game, and those among them
/// that hold any, in the order in which they joined. Most units create nothing, and so a sweep reads only the few
/// managers that hold created objects, in the order in which a walk of all of them would have met them.
class CreatorRoll {
public:
    CreatorRoll() = default;
    CreatorRoll(const CreatorRoll&) = delete;
    CreatorRoll& operator=(const CreatorRoll&) = delete;

    /// Puts the manager on the roll, after all that are on it. Its keeper dismisses every manager before it goes.
    void admit(SkillManagerComp& manager);
    void dismiss(SkillManagerComp& manager);
    /// Lets go of the created objects that have left the game, and no longer looks at the managers whose objects have
    /// all left. What it lets go of has been taken apart already, so that its end changes no manager.
    void sweep();

    /// The managers that hold created objects, in the order in which they joined.
    const std::vector<SkillManagerComp*>& creators() const { return creators_; }

private:
    friend class SkillManagerComp;

    /// Tells the roll that a manager on it has gained its first created object.
    void enrol(SkillManagerComp& manager);

    std::vector<SkillManagerComp*> creators_;
    std::uint32_t nextListing_ = 0;
};

/// The unit's skills, in a list of the caller's own; none without a SkillManagerComp.
std::vector<std::shared_ptr<SkillComp>> skillsOf(const GameObject& unit);

} // namespace ferrowick
