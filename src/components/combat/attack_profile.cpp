/*
 * Lets temporary changes reshape a ranged attack and restores its own settings afterwards. The
 * first override saves the attack's settings; each later change of the list starts again from that
 * copy, passes it through the overrides in the order they were added and writes the result back.
 */
#include "components/combat/attack_profile.h"

#include "core/ecs/game_object.h"

#include <utility>

namespace ferrowick {
namespace {

RangeAttackProfile profileOf(const RangeAttackComp& attack) {
    return {.baseAttackSpeed = attack.getBaseAttackSpeed(),
            .attackType = attack.getAttackType(),
            .trajectoryType = attack.getTrajectoryType(),
            .projectileNumber = attack.getProjectileNumber(),
            .projectilePrefab = attack.getProjectilePrefab(),
            .projectilePosition = attack.getProjectilePosition(),
            .range = attack.getRange(),
            .targetTags = attack.getTargetTags(),
            .excludeTags = attack.getExcludeTags(),
            .seekingWeightName = attack.getSeekingWeightName()};
}

// Must cover the same fields as `profileOf`: one missing here would never reach the attack, nor be
// restored.
void adopt(RangeAttackComp& attack, const RangeAttackProfile& profile) {
    attack.setBaseAttackSpeed(profile.baseAttackSpeed);
    attack.setAttackType(profile.attackType);
    attack.setTrajectoryType(profile.trajectoryType);
    attack.setProjectileNumber(profile.projectileNumber);
    attack.setProjectilePrefab(profile.projectilePrefab);
    attack.setProjectilePosition(profile.projectilePosition);
    attack.setRange(profile.range);
    attack.setTargetTags(profile.targetTags);
    attack.setExcludeTags(profile.excludeTags);
    attack.setSeekingWeightName(profile.seekingWeightName);
}

} // namespace

void IProfileOverride::enlist(const GameObjectPtr& owner, GameComponent&) {
    if (auto* attack = owner->get<RangeAttackComp>()) {
        attack->addOverride(this);
        attack_ = share(*attack);
    }
}

void IProfileOverride::withdraw(const GameObjectPtr&, GameComponent&) {
    if (const auto attack = std::exchange(attack_, {}).lock())
        attack->removeOverride(this);
}

void RangeAttackComp::addOverride(const IProfileOverride* change) {
    // Saved only while no override is in force. With an own range of 5 and a first override that
    // makes it 8, saving again at the second would record 8, and the 5 would never return.
    if (overrides_.empty())
        ownProfile_ = std::make_shared<RangeAttackProfile>(profileOf(*this));
    overrides_.push_back(change);
    applyOverrides();
}

void RangeAttackComp::removeOverride(const IProfileOverride* change) {
    // An unknown change leaves the attack alone, and the saved profile is not touched before
    // `addOverride` has filled it.
    if (std::erase(overrides_, change) > 0)
        applyOverrides();
}

void RangeAttackComp::applyOverrides() {
    // Works on a copy, so with no override left the attack gets its own settings back. A setting
    // changed directly on the attack in the meantime is overwritten here.
    RangeAttackProfile profile = *ownProfile_;
    for (const IProfileOverride* change : overrides_)
        change->reshape(profile);
    adopt(*this, profile);
}

} // namespace ferrowick
