/*
 * Passes values on to the actions at a sequence's bound positions, doing nothing where `actionAt`
 * finds none, and ends a loop by setting its duration to the time played.
 */
#include "core/tween/action_comp.h"

#include <algorithm>

namespace ferrowick {

void ActionSequenceComp::setBindedDuration(float seconds) {
    if (ActionComp* action = actionAt(BindedDurationIndex_))
        action->setDuration(seconds);
}

void ActionSequenceComp::setBindedMoveBy(Vec3 offset) {
    if (ActionComp* action = actionAt(BindedMoveIndex_))
        action->setMoveBy(offset);
}

void ActionSequenceComp::setBindedRotateBy(float degrees) {
    if (ActionComp* action = actionAt(BindedRotateIndex_))
        action->setRotateBy(degrees);
}

void ActionSequenceComp::setBindedScaleBy(Vec2 scale) {
    if (ActionComp* action = actionAt(BindedScaleIndex_))
        action->setScaleBy(scale);
}

void ActionSequenceComp::setBindedFadeTo(int fadeTo) {
    if (ActionComp* action = actionAt(BindedDurationIndex_))
        action->setFadeTo(fadeTo);
}

void ActionSequenceComp::endSequence() {
    // A sequence that has not started has -1 here, which as a duration would mean an endless loop;
    // 0 ends it instead. After 2.5 seconds the duration becomes 2.5, and the loop counts as played
    // out.
    ElapsedTime_ = std::max(ElapsedTime_, 0.0f);
    Duration_ = ElapsedTime_;
}

ActionComp* ActionSequenceComp::actionAt(int position) const {
    return isAttached() ? getGameObject()->getComponentAt<ActionComp>(position) : nullptr;
}

} // namespace ferrowick
