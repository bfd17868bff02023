/*
 * Two components that change how a unit attacks. One rewrites the ranged attack's profile whenever
 * the overrides are applied and counts its own time down; the other acts once, on being attached,
 * and keeps no state of the switch.
 */
#include "components/combat/attack_modifiers.h"

#include "components/combat/timers.h"
#include "core/ecs/game_object.h"
#include "core/events/object_events.h"
#include "render/animation/animator_comp.h"

namespace ferrowick {

void ModifyRangeAttackComp::reshape(RangeAttackProfile& profile) const {
    if (getModifyType() != ModifyType::ReplaceForTime)
        return;
    // Sets every field of the profile, so whatever an earlier override wrote is hidden for as long
    // as this one is listed.
    profile = {.baseAttackSpeed = getBaseAttackSpeed(),
               .attackType = getAttackType(),
               .trajectoryType = getTrajectoryType(),
               .projectileNumber = getProjectileNumber(),
               .projectilePrefab = getProjectilePrefab(),
               .projectilePosition = getProjectilePosition(),
               .range = getRange(),
               .targetTags = getTargetTags(),
               .excludeTags = getExcludeTags(),
               .seekingWeightName = getSeekingWeightName()};
}

bool ModifyRangeAttackComp::runOut(float dt) {
    return getModifyType() == ModifyType::ReplaceForTime &&
           countDown(*this, &ModifyRangeAttackComp::getModifyCurrentDuration,
                     &ModifyRangeAttackComp::setModifyCurrentDuration, dt);
}

bool SwitchAttackComp::onAttach(const GameObjectPtr& owner) {
    if (auto* attacks = owner->get<AttackComp>())
        attacks->setCurrentAttackIndex(getIndex());
    if (auto* animator = owner->get<AnimatorComp>())
        animator->setTrigger(getAnimName());
    // Published after the index is set, so that listeners already see the new current attack. It
    // goes out even if the unit has no attack list or animator.
    publish(SwitchAttackEvent{.object = owner, .index = getIndex()});
    return true;
}

} // namespace ferrowick
