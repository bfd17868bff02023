/*
 * Holds how two buffs rewrite a ranged attack's profile and how a third decides that it is over.
 */
#include "components/effects/buffs.h"

#include "core/math/measures.h"

namespace ferrowick {
namespace {

constexpr float kUnlimitedRange = 9999;

} // namespace

void BuffContinuousShotComp::reshape(RangeAttackProfile& profile) const { profile.range = kUnlimitedRange; }

void BuffMultiShotComp::reshape(RangeAttackProfile& profile) const {
    // The product loses its fraction: a factor of 1.5 on 3 projectiles gives 4.
    profile.projectileNumber = truncateToInt(getProjectileNumber() * static_cast<float>(profile.projectileNumber));
    profile.trajectoryType = getTrajectoryType();
}

bool BuffStunEffectViralComp::runOut(float dt) {
    if (getExpireType() != ExpireType::ByTime)
        return getExpireType() == ExpireType::ByCharges && getCurentCharge() <= 0;
    setDuration(getDuration() - dt);
    // Exactly zero is not over yet, whereas charges are used up at zero.
    return getDuration() < 0;
}

} // namespace ferrowick
