#include "components/combat/skill_manager.h"

#include "components/combat/skill.h"
#include "core/ecs/game_object.h"

#include <algorithm>

namespace ferrowick {

bool SkillManagerComp::onAttach(const GameObjectPtr& owner) {
    owner->tellChangeOf(kType);
    return Component::onAttach(owner);
}

bool SkillManagerComp::onDetach(const GameObjectPtr& owner) {
    owner->tellChangeOf(kType);
    return Component::onDetach(owner);
}

void SkillManagerComp::removeSkill(const SkillComp& skill) {
    const auto found = std::ranges::find(SkillComps_, &skill, &std::shared_ptr<SkillComp>::get);
    if (found != SkillComps_.end())
        SkillComps_.erase(found);
}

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
    if (!skill || skill->getIsChanneling())
        return;
    setCurrentSkill(skill);
    skill->setActive();
}

std::vector<std::shared_ptr<SkillComp>> skillsOf(const GameObject& unit) {
    const auto* skills = unit.get<SkillManagerComp>();
    return skills ? skills->getSkillComps() : std::vector<std::shared_ptr<SkillComp>>{};
}

} // namespace ferrowick
