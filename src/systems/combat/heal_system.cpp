#include "systems/combat/heal_system.h"

#include "components/combat/targeting.h"
#include "components/effects/following.h"
#include "components/effects/lifetime.h"
#include "components/effects/ownership.h"
#include "components/effects/status.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "render/animation/animator_comp.h"
#include "render/sound/sound_comp.h"
#include "systems/combat/hit_effects.h"

namespace ferrowick {
namespace {

/// A corpse lies, fades, and is removed a moment after it has become invisible.
constexpr float kLyingTime = 0.25f;
constexpr float kFadingTime = 0.25f;
constexpr float kRemovalDelay = 0.55f;

constexpr const char* kEffectNodeName = "SpriteFx";
constexpr const char* kDeathSound = "die";
constexpr const char* kDeathTrigger = "dead";
constexpr const char* kHomewardTrigger = "followOwner";

void leaveTheFight(GameObject& unit) {
    if (auto* status = unit.get<StatusComp>())
        status->removeAllCrowdControl();
    unit.removeFirst<TeamComp>();
    unit.removeAllComponents<TargetableComp>();
    if (const engine::Node* node = nodeOf(unit))
        while (engine::Node* effect = node->childByName(kEffectNodeName))
            effect->removeFromParent();
    destroyAfter(unit, kRemovalDelay);
}

void die(HealComp& health, const GameObjectPtr& unit) {
    health.setIsDead(true);
    publish(DeadEvent{
        .ownerLastHit = health.getOwnerLastHit(), .objectLastHit = health.getObjectLastHit(), .object = unit});
    unit->removeAllComponents<TargetableComp>();
    if (health.getIsRemoveWhenDead())
        leaveTheFight(*unit);
}

void showFall(const GameObject& unit) {
    using namespace engine::act;
    if (engine::Node* node = nodeOf(unit))
        node->run(sequence(delay(kLyingTime), fadeOut(kFadingTime)), HealSystem::kDeathFadeTag);
    if (auto* sound = unit.get<SoundComp>())
        sound->playSound(kDeathSound);
    if (auto* animator = unit.get<AnimatorComp>()) {
        animator->resumeAnimate(/*isGamePause=*/true);
        animator->setTrigger(kDeathTrigger);
    }
}

/// A unit that will rise again falls just like one that will not.
void fall(HealComp& health, const GameObjectPtr& unit) {
    if (auto* revival = unit->get<ReviveComp>()) {
        health.setCurrentHP(health.getMaxHP());
        revival->setIsReviving(true);
    } else {
        die(health, unit);
    }
    health.setHealBarVisible(false);
    if (health.getIsRemoveWhenDead())
        showFall(*unit);
}

void sendBeatenFollowerHome(GameObject& unit) {
    auto* follower = unit.get<FollowerComp>();
    if (!follower || !follower->getIsFollowOwnerWhenEnd() || !unit.get<OwnerComp>())
        return;

    follower->setTarget(ownerOf(unit));
    follower->setIsActive(true);
    unit.removeAllComponents(ComponentType::Physics);
    setAnimatorTrigger(unit, kHomewardTrigger);
    unit.removeAllComponents(ComponentType::FSM);
    if (auto* transform = unit.get<TransformComp>())
        transform->setIsFliped(true);
}

void passOver(HealComp& health, float dt) {
    // Only a unit without hit points is needed here, so the others are spared a copy of its pointer. Nothing in the
    // pass takes hit points away, so a unit that ends it with none began it with none.
    GameObjectPtr unit;
    if (health.getCurrentHP() <= 0) {
        unit = health.getGameObject();
        publish(ImmortalEvent{.object = unit});
        if (health.getCurrentHP() <= 0 && !health.getIsDead()) {
            fall(health, unit);
            return;
        }
    }

    health.regenerate(dt);
    health.showHitPoints();
    if (health.getCurrentHP() == 0 && unit)
        sendBeatenFollowerHome(*unit);
}

} // namespace

HealSystem::~HealSystem() {
    for (HealComp* const health : components().borrowed())
        dues_.leave(*health);
}

void HealSystem::onAdded(HealComp& health, const GameObjectPtr&) { dues_.join(health); }

void HealSystem::onRemoved(HealComp& health, const GameObjectPtr&) { dues_.leave(health); }

void HealSystem::update(float dt) {
    // Only the units that are due have anything to be done, in the order in which they joined, as a walk of them all
    // would find them: one that becomes due or joins in the pass is reached in it if it comes after the one at hand.
    while (HealComp* const health = dues_.takeNext()) {
        passOver(*health, dt);
        if (!health->isSettled())
            dues_.call(*health);
    }
}

void HealSystem::onHit(const HitEvent& hit) {
    if (!hit.target)
        return;
    if (auto* health = hit.target->get<HealComp>()) {
        health->changeCurrentHP(-hit.damage);
        health->setOwnerLastHit(hit.owner);
        health->setObjectLastHit(hit.attacker);
    }
    fxHit(hit);
    publish(ReceiveBattleDamageEvent{
        .damage = hit.damage, .owner = hit.owner, .attacker = hit.attacker, .target = hit.target});
}

} // namespace ferrowick
