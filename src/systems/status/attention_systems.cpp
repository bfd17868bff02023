/*
 * Overrides what a unit attends to. A taunt goes through redirect, which changes the AI's target
 * and the state machine together, once on arrival and once on removal. A charm leaves the target
 * alone and sets a fresh destination in every frame, so the victim follows a charmer that moves.
 */
#include "systems/status/attention_systems.h"

#include "components/combat/state_machine.h"
#include "components/combat/targeting.h"
#include "core/scene/transform_comp.h"
#include "render/animation/animator_comp.h"
#include "render/size_comp.h"

namespace ferrowick {
namespace {

constexpr const char* kSkillTrigger = "skill";
constexpr const char* kTauntAnimation = "skillTaunt";
constexpr MarkStyle kTauntMark{
    .picture = "fx_angry_anim_0.png", .animation = "fx_angry", .offset = {0, 24}, .scale = 0.5f};

/// An empty `target` leaves the unit without one. False for a unit that has no mind to change.
bool redirect(const GameObject& unit, const GameObjectPtr& target) {
    IStateMachine* machine = stateMachineOf(unit);
    auto* ai = unit.get<AIComp>();
    // Checked before anything is changed, so that a unit never has only one of the two updated.
    if (!machine || !ai)
        return false;
    ai->removeMovingTarget();
    ai->setTarget(target, /*asAttacker=*/false, /*isMelee=*/true);
    machine->setParam(fsm_param::kHasTarget, target != nullptr);
    return true;
}

void drawToCharmer(const TakeCharmComp& charm) {
    auto* ai = charm.sibling<AIComp>();
    const auto* victim = charm.sibling<TransformComp>();
    const auto* charmer = componentOf<TransformComp>(charm.getTarget());
    if (!ai || !victim || !charmer)
        return;
    // The goal lies one charmer's width away, on the side where the victim stands: with a charmer
    // 40 wide at x 100 and a victim level with it at x 300, the goal is x 140.
    const Vec3 side = engine::unit(victim->getPosition() - charmer->getPosition());
    ai->setMovingTarget(charmer->getPosition() + side * sizeOf(*charm.getTarget()).x);
}

} // namespace

void BuffTauntSystem::onAdded(BuffTauntComp&, const GameObjectPtr& holder) {
    setAnimatorTrigger(*holder, kSkillTrigger);
}

void BuffTauntSystem::onSkill(const AnimateTriggerEvent& trigger) {
    if (auto* buff = componentOf<BuffTauntComp>(trigger.object); buff && trigger.name == kTauntAnimation) {
        // The taunt is let loose first, while the buff is still on its holder.
        buff->skillTaunt();
        buff->removeFromObject();
    }
}

void TauntSystem::onAdded(TakeTauntComp& taunt, const GameObjectPtr& victim) {
    // A unit that cannot be redirected gets neither the target nor the sign.
    if (!redirect(*victim, taunt.getTarget()))
        return;
    if (auto* targets = victim->get<TargetComp>())
        targets->setTarget(taunt.getTarget());
    taunt.showSign(*victim, kTauntMark);
}

void TauntSystem::onRemoved(TakeTauntComp& taunt, const GameObjectPtr& victim) {
    VisibleStatusSystem::onRemoved(taunt, victim);
    redirect(*victim, nullptr);
}

void CharmSystem::update(float dt) {
    ExpirySystem::update(dt);
    for (const auto& charm : components())
        drawToCharmer(*charm);
}

} // namespace ferrowick
