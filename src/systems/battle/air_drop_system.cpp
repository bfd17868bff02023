/*
 * Works in two stages: update starts the carrier's animation when its delay is over, and the
 * animation's trigger event then releases the monster. The handler does not ask which trigger
 * fired, so the carrier's first one counts.
 */
#include "systems/battle/air_drop_system.h"

#include "components/effects/lifetime.h"
#include "core/math/pick.h"
#include "core/scene/transform_comp.h"
#include "render/animation/animator_comp.h"

namespace ferrowick {
namespace {

constexpr std::string_view kDropTrigger = "skill";
constexpr Vec3 kDropVelocity{-200, 0, 500};

} // namespace

void CreateMonsterInAirSystem::update(float dt) {
    for (const auto& cargo : components())
        if (cargo->waitOut(dt))
            setAnimatorTrigger(*cargo->getGameObject(), kDropTrigger);
}

void CreateMonsterInAirSystem::onAnimateTrigger(const AnimateTriggerEvent& event) const {
    const auto* cargo = componentOf<CreateMonsterInAirComp>(event.object);
    if (!cargo)
        return;
    if (const auto* transform = cargo->sibling<TransformComp>(); transform && !cargo->getObjectNames().empty())
        publish(CreateMonsterEvent{.prefabName = pickOne(cargo->getObjectNames()),
                                   .position = transform->getPosition(),
                                   .velocity = kDropVelocity});
    // The carrier goes even if it has no transform or no names to pick from; no monster appears
    // then.
    destroyAfter(*event.object, 0);
}

} // namespace ferrowick
