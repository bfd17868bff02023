#include "components/combat/stat_modifiers.h"

#include <algorithm>

namespace ferrowick {

void RampedAmount::begin(float base) {
    wholeExecuteTime_ = getExecuteTime();
    total_ = amountOf(base);
    settle(Reach::UpToTotal);
}

void RampedAmount::rebase(float base) {
    total_ = amountOf(base);
    settle(Reach::AsStepsTaken);
}

bool RampedAmount::runOut(float dt) {
    const bool isOver = Timed::runOut(dt);
    if (getCurrentDuration() > 0 && getExecuteTimeType() == ExecuteTimeType::OverTime)
        advanceRamp(dt);
    return isOver;
}

void RampedAmount::advanceRamp(float dt) {
    if (countDown(*this, &RampedAmount::getExecuteTime, &RampedAmount::setExecuteTime, dt) ||
        !countDown(*this, &RampedAmount::getCurrentExecuteInterval, &RampedAmount::setCurrentExecuteInterval, dt))
        return;
    // The overshoot is carried, or the last step could fall behind the end of the ramp.
    setCurrentExecuteInterval(getCurrentExecuteInterval() + getExecuteInterval());
    ++stepsTaken_;
    settle(Reach::UpToTotal);
}

void RampedAmount::settle(Reach reach) {
    if (getExecuteTimeType() == ExecuteTimeType::AtOnce) {
        CurrentAmount_ = total_;
    } else if (wholeExecuteTime_ > 0) {
        const float share = std::max(static_cast<float>(stepsTaken_) * getExecuteInterval() / wholeExecuteTime_, 0.f);
        // The share, rather than the amount, is held to the total, so that a lowering ramp falls step by step as
        // a raising one climbs, instead of dropping to its total at once.
        CurrentAmount_ = total_ * (reach == Reach::UpToTotal ? std::min(share, 1.f) : share);
    }
}

bool ExtraArmorComp::onAttach(const GameObjectPtr& owner) {
    if (getCurrentDuration() == kNotSet)
        setCurrentDuration(getDuration());
    return RoleComponent::onAttach(owner);
}

} // namespace ferrowick
