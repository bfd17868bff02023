/*
 * Two clocks that keep units from dying for good. ImmortalSystem counts its cool-down and spell
 * down each frame, and when an ImmortalEvent reports a unit in peril, it starts a spell if the
 * cool-down is over and holds the unit at one hit point while the spell lasts. ReviveSystem times
 * a revival that is already under way, then shows the unit again and uses up one of its revivals.
 */
#include "systems/status/survival_systems.h"

#include "core/scene/render_comp.h"
#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "render/animation/animator_comp.h"
#include "systems/combat/heal_system.h"

namespace ferrowick {
namespace {

constexpr float kLastHitPoint = 1;
constexpr const char* kReviveTrigger = "revive";
constexpr float kRisingTime = 0.1f;
constexpr float kFadeInTime = 0.01f;

void showRising(const GameObject& unit) {
    using namespace engine::act;

    setAnimatorTrigger(unit, kReviveTrigger);
    if (auto* health = unit.get<HealComp>())
        health->setHealBarVisible(true);
    if (engine::Node* node = nodeOf(unit)) {
        // The death fade has to stop first, or it would go on working against the fade-in.
        node->stopActions(HealSystem::kDeathFadeTag);
        node->run(sequence(delay(kRisingTime), fadeIn(kFadeInTime)));
    }
}

} // namespace

void ImmortalSystem::update(float dt) {
    for (const auto& immortal : components()) {
        immortal->setCurrentCoolDown(immortal->getCurrentCoolDown() - dt);
        if (immortal->getIsDurationImmortal() &&
            countDown(*immortal, &ImmortalComp::getCurrentDuration, &ImmortalComp::setCurrentDuration, dt))
            immortal->setIsDurationImmortal(false);
    }
}

void ImmortalSystem::onImmortal(const ImmortalEvent& peril) {
    auto* immortal = componentOf<ImmortalComp>(peril.object);
    auto* health = componentOf<HealComp>(peril.object);
    // A corpse is asked every frame too, and a cool-down that ends then must not give it a hit point.
    if (!immortal || !health || health->getIsDead())
        return;

    // With a cool-down of 10 and a duration of 3, a unit is held for 3 seconds and is then mortal
    // for the other 7.
    if (immortal->getCurrentCoolDown() <= 0) {
        immortal->setIsDurationImmortal(true);
        immortal->setCurrentCoolDown(immortal->getCoolDown());
        immortal->setCurrentDuration(immortal->getDuration());
    }
    if (immortal->getIsDurationImmortal())
        health->setCurrentHP(kLastHitPoint);
}

void ReviveSystem::update(float dt) {
    for (const auto& revival : components()) {
        if (!revival->getIsReviving())
            continue;
        revival->setElapsedTime(revival->getElapsedTime() + dt);
        // Only a time strictly above the duration ends the revival.
        if (revival->getElapsedTime() <= revival->getDuration())
            continue;

        revival->setIsReviving(false);
        revival->setElapsedTime(0);
        showRising(*revival->getGameObject());
        revival->setRemainTimes(revival->getRemainTimes() - 1);
        if (revival->getRemainTimes() == 0)
            revival->removeFromObject();
    }
}

} // namespace ferrowick
