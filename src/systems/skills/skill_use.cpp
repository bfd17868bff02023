/*
 * Limits where a skill is aimed, tells whether it can be used now, and hands it to its unit's
 * manager, keeping no state between calls.
 */
#include "systems/skills/skill_use.h"

#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "components/effects/status.h"
#include "core/events/battle_events.h"

#include <algorithm>

namespace ferrowick {
namespace {

constexpr float kLaneY = 250;
constexpr float kNearestAim = 580;
constexpr float kFarthestAim = 1250;

} // namespace

// An x of 100 becomes 580 and one of 2000 becomes 1250, while 900 stays as it is.
Vec2 aimOnLane(float x) { return {std::clamp(x, kNearestAim, kFarthestAim), kLaneY}; }

bool isUsable(const SkillComp& skill, EnergyWarning warning) {
    if (skill.getSkillType() != SkillComp::SkillType::Active || !skill.isReady() || skill.isInUse())
        return false;
    if (const auto* status = skill.sibling<StatusComp>(); status && !status->isAllowUseSkill())
        return false;

    // The answer comes back through the event's pointer, so it has to be written before publish
    // returns. If nobody answers, the skill counts as not usable.
    bool isEnough = false;
    publish(CheckEnergyEvent{.owner = skill.getGameObject(),
                             .isEnough = &isEnough,
                             .energy = skill.getEnergy(),
                             .energyType = skill.getEnergyCostType(),
                             .isShowWarning = warning == EnergyWarning::Shown});
    return isEnough;
}

void makeCurrent(SkillComp& skill) {
    if (auto* manager = skill.sibling<SkillManagerComp>())
        manager->setCurrentSkill(share(skill));
}

} // namespace ferrowick
