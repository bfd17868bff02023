#include "systems/motion/lifetime_systems.h"

#include "components/combat/health.h"

namespace ferrowick {
namespace {

/// By how many times the usual drain the overtime drain grows each second.
constexpr double kOvertimeGrowth = 5;

/// The change of health as a multiple of the usual drain. Overtime begins with a fifth of a second of slight healing.
double drainFactor(float timeLeft) { return timeLeft >= 0 ? -1 : kOvertimeGrowth * timeLeft + 1; }

} // namespace

void DestroySystem::update(float dt) {
    // Nearly every timer only counts down, so the walk borrows each one rather than writing its shared count. A
    // timer that runs out goes with its object, and is not looked at again.
    for (DestroyComp* const timer : components().backward().borrowed())
        if (timer->waitOut(dt))
            timer->getGameObject()->selfRemove();
}

void DestroyAfterGroundedSystem::update(float dt) {
    for (const auto& timer : components()) {
        if (timer->getIsActive() && timer->waitOut(dt)) {
            timer->setIsActive(false);
            destroyAfter(*timer->getGameObject(), 0);
        }
    }
}

void DestroyAfterGroundedSystem::onGrounded(const GroundedEvent& landing) {
    if (auto* timer = componentOf<DestroyAfterGroundedComp>(landing.object))
        timer->setIsActive(true);
}

void LifeTimeSystem::update(float dt) {
    for (const auto& life : components()) {
        life->setCurrentTime(life->getCurrentTime() - dt);
        auto* health = life->sibling<HealComp>();
        if (!health || life->getTime() <= 0)
            continue;
        const float drain = dt * (health->getMaxHP() / life->getTime());
        health->setCurrentHP(static_cast<float>(health->getCurrentHP() + drainFactor(life->getCurrentTime()) * drain));
    }
}

OwnerSystem::OwnerSystem() {
    watch<OwnerComp>();
    setIsComponentCached(true);
}

void OwnerSystem::detach(const ComponentPtr& component, const GameObjectPtr& object) {
    if (const auto* ownership = component->as<OwnerComp>())
        publish(PreDestroyObjectEvent{.object = object, .owner = ownership->getOwner()});
}

} // namespace ferrowick
