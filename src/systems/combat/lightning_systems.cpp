#include "systems/combat/lightning_systems.h"

#include "components/combat/radius_filter.h"
#include "components/combat/target_seeking.h"
#include "components/effects/visual_effects.h"
#include "core/math/pick.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "render/animation/animator_comp.h"
#include "render/size_comp.h"

#include <algorithm>

namespace ferrowick {
namespace {

constexpr const char* kChainBolt = "Effect_Thunder";
constexpr const char* kStrikeBolt = "Effect_Thunder_Blue";
constexpr const char* kCastTrigger = "skill";
/// Where a strike leaves its caster: ahead of it, and above its head.
constexpr Vec2 kCastOffset{15, 10};

const TagMasks kUnits = TagMasks::anyOf({Tag::Ground, Tag::Flying});

/// `from` is a point on the screen.
void showBolt(const char* prefab, Vec2 from, const GameObjectPtr& target) {
    const GameObjectPtr bolt = spawn(prefab);
    if (auto* transform = componentOf<TransformComp>(bolt))
        transform->setPosition(from);
    if (auto* beam = componentOf<LinkEffectComp>(bolt)) {
        beam->setIsActive(true);
        beam->setTarget(target);
    }
}

/// Puts a link and the chain's components on `victim`. `chain` is the link before it, or a model of the first.
void passOn(const TakeEffectViralComp& chain, const GameObjectPtr& victim) {
    victim->add<TakeEffectViralComp>([&](TakeEffectViralComp& link) {
        link.continueFrom(chain);
        link.hitObjects.add(victim);
    });
    for (const ComponentPtr& prototype : chain.viralComponents)
        victim->addComponent(prototype->clone());
}

/// The first in its side's list that qualifies, which need not be the nearest.
GameObjectPtr nextVictim(const TakeEffectViralComp& link, const GameObjectPtr& holder) {
    if (link.hitObjects.size() >= link.getLeapNumber())
        return nullptr;
    const RadiusFilter leap{.radius = link.getLeapRadius()};
    for (const GameObjectPtr& candidate : alliesByTag(holder, kUnits, {}, Among::Targetable))
        if (leap.reaches(*holder, *candidate) && !link.hitObjects.contains(candidate))
            return candidate;
    return nullptr;
}

Vec2 castingPoint(const GameObject& caster, const TransformComp& transform) {
    const auto* size = caster.get<SizeComp>();
    return transform.getRenderedPosition() +
           Vec2{transform.getIsFliped() ? -kCastOffset.x : kCastOffset.x, size ? size->getSize().z + kCastOffset.y : 0};
}

} // namespace

void EffectViralSystem::onHit(const HitEvent& hit) {
    // Two sides that both chain and reflect would otherwise answer each other's leaps for ever, so the reflection of a
    // leap starts nothing; the reflection of any other hit chains as the hit would.
    const auto* source = hit.isReflected && isLeaping_ ? nullptr : componentOf<EffectViralComp>(hit.attacker);
    if (!source || !hit.target)
        return;
    const auto links = hit.target->getComponents<TakeEffectViralComp>();
    if (std::ranges::find(links, hit.attacker, &TakeEffectViralComp::getObjectLastHit) != links.end())
        return;

    TakeEffectViralComp chain;
    chain.setChain(*source);
    chain.setDamageViral(hit.damage);
    chain.setOwnerLastHit(hit.owner);
    chain.setObjectLastHit(hit.attacker);
    passOn(chain, hit.target);
    publish(ActivedViralEvent{.object = hit.attacker});
}

void EffectViralSystem::update(float) {
    for (const auto& link : components().growing()) {
        const GameObjectPtr holder = link->getGameObject();
        if (const GameObjectPtr victim = nextVictim(*link, holder)) {
            showBolt(kChainBolt, LinkEffectComp::endPointOn(*holder), victim);
            // The new link is there before the hit, which keeps that hit from starting a chain of its own.
            passOn(*link, victim);
            isLeaping_ = true;
            publish(EffectExcutedEvent{.attacker = link->getObjectLastHit(), .target = victim});
            isLeaping_ = false;
        }
        link->removeFromObject();
    }
}

void LightningStrikeSystem::update(float) {
    for (const auto& strike : components()) {
        const GameObjectPtr caster = strike->getGameObject();
        const auto* transform = caster->get<TransformComp>();
        auto candidates = enemiesByTag(caster, kUnits, {}, Among::Targetable);
        RadiusFilter{.radius = strike->getRadius()}.apply(*caster, candidates);
        if (!transform || candidates.empty())
            continue;

        setAnimatorTrigger(*caster, kCastTrigger);
        const GameObjectPtr& victim = pickOne(candidates);
        showBolt(kStrikeBolt, castingPoint(*caster, *transform), victim);
        publish(EffectExcutedEvent{.attacker = caster, .target = victim});
        strike->removeFromObject();
    }
}

} // namespace ferrowick
