#include "components/combat/stat_modifiers.h"

#include <algorithm>

namespace ferrowick {

void RampedAmount::begin(float base) {
    wholeExecuteTime_ = getExecuteTime();
    rebase(base);
}

void RampedAmount::rebase(float base) {
    total_ = amountOf(base);
    settle();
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
    settle();
}

void RampedAmount::settle() {
    if (getExecuteTimeType() == ExecuteTimeType::AtOnce) {
        CurrentAmount_ = total_;
    } else if (wholeExecuteTime_ > 0) {
        const float share = static_cast<float>(stepsTaken_) * getExecuteInterval() / wholeExecuteTime_;
        CurrentAmount_ = total_ * std::clamp(share, 0.f, 1.f);
    }
}

bool ExtraArmorComp::onAttach(const GameObjectPtr& owner) {
    if (getCurrentDuration() == kNotSet)
        setCurrentDuration(getDuration());
    return RoleComponent::onAttach(owner);
}

} // namespace ferrowick
