/*
 * Carries out buffs that alter attacks, mostly by giving the holder a component, a flag or a
 * target when the buff arrives and taking it back when the buff goes. The barrage buff spawns an
 * aim point, sets the AI on it and moves it every frame. The knock-out buff works through events:
 * the animation's trigger publishes a direct attack, and a hit rolls for the kill and spends the
 * buff. The animation speed change runs on a timer in update instead.
 */
#include "systems/status/attack_buff_systems.h"

#include "components/combat/health.h"
#include "components/combat/on_hit.h"
#include "components/combat/stat_modifiers.h"
#include "components/combat/targeting.h"
#include "components/effects/creation.h"
#include "components/effects/crowd_control.h"
#include "core/math/chance.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "render/animation/animator_comp.h"

#include <algorithm>

namespace ferrowick {
namespace {

constexpr const char* kAimPointPrefab = "Fake_Target";
constexpr const char* kWindUpFlag = "skill";
constexpr const char* kKnockOutAnimation = "skillKO";
/// Durations are divided by an animation's speed, so it has to stay finite and above zero.
constexpr float kSlowestAnimation = 0.001f;
constexpr float kFastestAnimation = 1000;

void aimAt(const GameObject& unit, const GameObjectPtr& target) {
    if (auto* ai = unit.get<AIComp>())
        ai->setTarget(target, /*asAttacker=*/false, /*isMelee=*/true);
}

void jitterAim(const BuffContinuousShotComp& buff) {
    const Vec2 reach = buff.getRandomRange();
    // Drawn afresh about the fixed attack position, so the offsets never add up: a range of {30,
    // 10} about {600, 250} keeps x between 570 and 630 and y between 240 and 260.
    const Vec2 offset{engine::random::real(-reach.x, reach.x), engine::random::real(-reach.y, reach.y)};
    if (auto* transform = componentOf<TransformComp>(buff.getFakeTarget()))
        transform->setPosition(Vec3(buff.getAttackPosition() + offset, 0));
}

void stepAnimationSpeed(ChangeAnimDurationComp& change) {
    auto* animator = change.sibling<AnimatorComp>();
    AnimateData* animation = animator ? animator->getAnimateData(change.getAnimName()) : nullptr;
    if (!animation)
        return;
    animation->setScaleTime(std::clamp(change.getCurrentScale(), kSlowestAnimation, kFastestAnimation));
    // The next scale grows from the clamped speed, so it cannot drift ever further past the
    // limits. From 1 with 0.5 per interval, the steps set 1, 0.5, 0.25 and so on, down to 0.001.
    change.setCurrentScale(animation->getScaleTime() * change.getScalePerInterval());
}

} // namespace

void BuffContinuousShotSystem::update(float dt) {
    for (const auto& buff : components())
        jitterAim(*buff);
    GrantSystem::update(dt);
}

GameComponent* BuffContinuousShotSystem::grant(const BuffContinuousShotComp& buff, GameObject& holder) {
    return holder.add<ExtraAttackSpeedComp>([&](ExtraAttackSpeedComp& haste) {
        haste.setAttackSpeed(buff.getAttackSpeed());
        haste.lastFor(buff.getDuration());
    });
}

void BuffContinuousShotSystem::onAdded(BuffContinuousShotComp& buff, const GameObjectPtr& holder) {
    GrantSystem::onAdded(buff, holder);
    const std::optional<Vec2> spot = skillAimOf(*holder);
    // Without an aim no point is spawned, and the AI keeps the target it has.
    if (!spot)
        return;
    spawnAt(kAimPointPrefab, Vec3(*spot, 0), [&](const GameObjectPtr& aimPoint) {
        buff.setAttackPosition(*spot);
        buff.setFakeTarget(aimPoint);
        aimAt(*holder, aimPoint);
    });
}

void BuffContinuousShotSystem::onRemoved(BuffContinuousShotComp& buff, const GameObjectPtr& holder) {
    // The aim point was spawned for this buff alone, so it leaves with it, and the AI is taken off
    // it.
    removeFromPlay(buff.getFakeTarget());
    aimAt(*holder, nullptr);
    GrantSystem::onRemoved(buff, holder);
}

GameComponent* BuffPenetrationShotSystem::grant(const BuffPenetrationShotComp&, GameObject& holder) {
    return holder.add<PenetrationComp>();
}

GameComponent* BuffEffectViralSystem::grant(const BuffEffectViralComp& buff, GameObject& holder) {
    return holder.add<EffectViralComp>([&](EffectViralComp& chain) {
        chain.setLeapNumber(buff.getLeapNumber());
        chain.setLeapRadius(buff.getLeapRadius());
    });
}

void BuffStunEffectViralSystem::onAdded(BuffStunEffectViralComp& buff, const GameObjectPtr& holder) {
    auto* chain = holder->get<EffectViralComp>();
    // The stun is loaded only on arrival: a chain that the holder gets later stays without it.
    if (!chain)
        return;
    const auto stun = std::make_shared<TakeStunComp>();
    stun->setDuration(buff.getStunDuration());
    // The buff and the chain hold the same pointer, which lets onRemoved erase this stun and leave
    // the chain's other components alone.
    buff.setAddedComp(stun);
    chain->viralComponents.push_back(stun);
}

void BuffStunEffectViralSystem::onRemoved(BuffStunEffectViralComp& buff, const GameObjectPtr& holder) {
    if (auto* chain = holder->get<EffectViralComp>())
        std::erase(chain->viralComponents, buff.getAddedComp());
}

void BuffStunEffectViralSystem::onActive(const ActivedViralEvent& chain) {
    if (auto* buff = componentOf<BuffStunEffectViralComp>(chain.object))
        buff->setCurentCharge(buff->getCurentCharge() - 1);
}

void BuffKOSystem::onStart() {
    subscribe(&BuffKOSystem::onHit);
    subscribe(&BuffKOSystem::onSkill);
}

void BuffKOSystem::onAdded(BuffKOComp&, const GameObjectPtr& holder) { setAnimatorFlag(*holder, kWindUpFlag, true); }

void BuffKOSystem::onRemoved(BuffKOComp&, const GameObjectPtr& holder) {
    // The flag stays up while another BuffKOComp is left on the holder, so the first buff to end
    // does not cut off the second one's wind-up.
    setAnimatorFlag(*holder, kWindUpFlag, keepsAnother<BuffKOComp>(*holder));
}

void BuffKOSystem::onHit(const HitEvent& hit) {
    auto* buff = componentOf<BuffKOComp>(hit.attacker);
    // A hit without a target, or on a boss, returns before the removal, so the buff is kept for a
    // later hit.
    if (!buff || !hit.target || hit.target->containTag(Tag::Boss))
        return;
    // A probability of 30 kills on a roll of 30 or less.
    if (auto* health = hit.target->get<HealComp>(); buff->getProbability() >= rollPercent() && health)
        health->setCurrentHP(0);
    buff->removeFromObject();
}

void BuffKOSystem::onSkill(const AnimateTriggerEvent& trigger) {
    if (trigger.name != kKnockOutAnimation)
        return;
    // With no live target nothing is published, and the buff is not spent here.
    if (const GameObjectPtr target = liveTargetOf(*trigger.object))
        publish(DirectAttackEvent{.attacker = trigger.object, .target = target});
}

void ChangeAnimDurationSystem::update(float dt) {
    for (const auto& change : components()) {
        change->setCurrentInterval(change->getCurrentInterval() - dt);
        // With an interval of 0.5 and frames of 0.2 the count runs 0.3, 0.1, -0.1, so the third
        // frame takes a step. The count restarts at the full 0.5 and the overshoot is dropped.
        if (change->getCurrentInterval() < 0) {
            change->setCurrentInterval(change->getInterval());
            stepAnimationSpeed(*change);
        }
    }
}

} // namespace ferrowick
