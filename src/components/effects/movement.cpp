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

void MovementComp::seeState(const AnimatorComp& animator, const AnimateData* state) {
    seenAnimator_ = &animator;
    seenState_ = state;
    isSeenStateRunning_ = state && state->getName().find(kRunningState) != std::string::npos;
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
