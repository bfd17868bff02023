#include "components/effects/movement.h"

#include "core/ecs/game_object.h"
#include "core/physics/physics_comp.h"
#include "render/animation/animator_comp.h"

#include <string>

namespace ferrowick {
namespace {

/// Part of the name of every animator state in which a unit walks.
constexpr const char* kRunningState = "run";

} // namespace

bool MovementComp::isRunning(const AnimatorComp& animator) {
    // An animator's states stay where they are while it is attached, so the pair names one state.
    const AnimateData* state = animator.getCurrentAnimate();
    if (&animator != seenAnimator_ || state != seenState_) {
        seenAnimator_ = &animator;
        seenState_ = state;
        isSeenStateRunning_ = state && state->getName().find(kRunningState) != std::string::npos;
    }
    return isSeenStateRunning_;
}

bool CustomPhysicComp::onAttach(const GameObjectPtr& owner) {
    const auto* material = owner->get<PhysicsMaterialComp>();
    if (!material)
        return false;
    if (getDuration() > 0)
        setDampPerSecond((getDampTo() - material->getDamping()) / getDuration());
    setCurrentTime(0);
    return true;
}

} // namespace ferrowick
