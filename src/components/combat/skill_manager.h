#pragma once

#include "core/ecs/component.h"

#include <memory>
#include <utility>
#include <vector>

namespace ferrowick {

class SkillComp;

/// Lists a unit's skills in the order they were attached. Touches, triggers and the AI reach skills only through it.
class SkillManagerComp final : public Component<SkillManagerComp, ComponentType::SkillManager> {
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

    // The AI keeps whether the list may hold a ready skill, so as not to read the list in every frame to learn that
    // it does not: the list tells its object's hook of its type when that may have changed, since it joins, leaves,
    // or may hold a ready skill again.
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;

public:
    /// What the unit's skills have created and is still in the game.
    std::vector<GameObjectPtr> createdObjects;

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

/// The unit's skills, in a list of the caller's own; none without a SkillManagerComp.
std::vector<std::shared_ptr<SkillComp>> skillsOf(const GameObject& unit);

} // namespace ferrowick
