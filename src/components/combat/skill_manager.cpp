/*
 * Keeps a unit's skills and the objects it has created, and lets one roll clear those objects out
 * for many units. A manager stands on the roll's `creators_` only while it has created objects:
 * the first object enrols it, and the sweep that drops its last one strikes it off. That way a
 * sweep passes over units that have created nothing.
 */
#include "components/combat/skill_manager.h"

#include "components/combat/skill.h"
#include "core/ecs/game_object.h"

#include <algorithm>
#include <functional>

namespace ferrowick {

void SkillManagerComp::removeSkill(const SkillComp& skill) {
    const auto found = std::ranges::find(SkillComps_, &skill, &std::shared_ptr<SkillComp>::get);
    if (found != SkillComps_.end())
        SkillComps_.erase(found);
}

// The first ready active skill in list order wins. A fruitless search clears the flag, and later
// calls return at once until a skill reports that it may be ready.
std::shared_ptr<SkillComp> SkillManagerComp::getReadySkill() {
    if (!mayHoldReady_)
        return nullptr;
    for (const auto& skill : SkillComps_)
        if (skill->getSkillType() == SkillComp::SkillType::Active && skill->isReady())
            return skill;
    mayHoldReady_ = false;
    return nullptr;
}

void SkillManagerComp::prefetchSkills() const {
    if (!mayHoldReady_)
        return;
    for (const auto& skill : SkillComps_)
        skill->prefetchReadiness();
}

void SkillManagerComp::activeSkill(const std::shared_ptr<SkillComp>& skill) {
    // A channelling skill is left to finish, and the current skill stays what it was.
    if (!skill || skill->getIsChanneling())
        return;
    setCurrentSkill(skill);
    skill->setActive();
}

void SkillManagerComp::addCreatedObject(GameObjectPtr object) {
    createdObjects_.push_back(std::move(object));
    // Only the step from none to one enrols; doing so for later objects would list the manager
    // twice.
    if (roll_ && createdObjects_.size() == 1)
        roll_->enrol(*this);
}

void CreatorRoll::admit(SkillManagerComp& manager) {
    manager.roll_ = this;
    manager.listing_ = nextListing_++;
    // Objects created before the manager joined have enrolled it nowhere, so that is made up for
    // here.
    if (!manager.createdObjects_.empty())
        enrol(manager);
}

// The roll holds plain pointers, so a manager has to be dismissed before it is destroyed. One that
// belongs to another roll is left alone.
void CreatorRoll::dismiss(SkillManagerComp& manager) {
    if (manager.roll_ != this)
        return;
    if (const auto found = std::ranges::find(creators_, &manager); found != creators_.end())
        creators_.erase(found);
    manager.roll_ = nullptr;
}

void CreatorRoll::enrol(SkillManagerComp& manager) {
    // By the numbers, so that the managers keep the order in which they joined.
    const auto place = std::ranges::upper_bound(creators_, manager.listing_, std::less{}, &SkillManagerComp::listing_);
    // With 1 and 4 enrolled, number 2 goes between them.
    creators_.insert(place, &manager);
}

void CreatorRoll::sweep() {
    for (SkillManagerComp* const manager : creators_)
        std::erase_if(manager->createdObjects_, [](const GameObjectPtr& created) { return !isInPlay(created); });
    std::erase_if(creators_, [](const SkillManagerComp* manager) { return manager->createdObjects_.empty(); });
}

// Returns a copy that shares ownership, so a caller can go through it while the unit's own list
// changes.
std::vector<std::shared_ptr<SkillComp>> skillsOf(const GameObject& unit) {
    const auto* skills = unit.get<SkillManagerComp>();
    return skills ? skills->getSkillComps() : std::vector<std::shared_ptr<SkillComp>>{};
}

} // namespace ferrowick
