#include "components/effects/movement.h"

#include "components/effects/status.h"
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

void MovementComp::noteStatus(const StatusComp* status) {
    seenStatus_ = status;
    mayWalk_ = status && status->isAllowMove();
}

void MovementComp::seeBody(const PhysicsComp* body) {
    isPushed_ = body && body->isPushed();
    isBodySeen_ = true;
}

void MovementComp::forgetBodyOf(GameObject& unit) {
    // Only the first enabled movement walks; another one forgets as it is turned on.
    if (auto* const movement = unit.get<MovementComp>())
        movement->isBodySeen_ = false;
}

void MovementComp::onEnableChanged() { isBodySeen_ = false; }

bool MovementComp::onAttach(const GameObjectPtr& owner) {
    // What a copy was told is of another unit's bodies.
    isBodySeen_ = false;
    // The unit's look-up of movements may find this one now, which holds a direction that its AI did not give.
    owner->tellChangeOf(kType);
    return true;
}

bool MovementComp::onDetach(const GameObjectPtr& owner) {
    // Its unit's status and bodies no longer tell it of changes.
    noteStatus(nullptr);
    isBodySeen_ = false;
    owner->tellChangeOf(kType);
    return true;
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
