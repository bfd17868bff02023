/*
 * Turns a hit into something to see, as the attacker's FxHitComp asks: a prefab at the attacker, a
 * prefab on the target, or a shader on the target. fxHit picks one of the three, and both prefab
 * paths go through spawnEffect, mirrored when the attacker stands to the right. The two kinds
 * shown on the target are skipped for objects that showsMarks turns down; the one at the attacker
 * is not. Only the prefab on the target is scaled, given something to follow and timed here.
 */
#include "systems/combat/hit_effects.h"

#include "components/effects/following.h"
#include "components/effects/lifetime.h"
#include "components/effects/visual_effects.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "render/shaders/shader_comps.h"
#include "render/size_comp.h"

#include <limits>

namespace ferrowick {
namespace {

// An effect without end gets the largest float as its time, so callers handle both cases as a
// plain duration.
float durationOf(const FxHitComp& fx) {
    return fx.getIsAffectForever() ? std::numeric_limits<float>::max() : fx.getDuration();
}

// Counts as a strike from the left when the attacker has no transform or stands at the same x,
// since the comparison is strict.
bool strikesFromRight(const TransformComp* attacker, const TransformComp& target) {
    return attacker && attacker->getPosition().x > target.getPosition().x;
}

/// `offset` is across and up the screen, as seen from an attacker on the left.
Vec3 facing(Vec2 offset, bool isFlipped) { return {isFlipped ? -offset.x : offset.x, 0, offset.y}; }

GameObjectPtr spawnEffect(const FxHitComp& fx, Vec3 position, bool isFlipped) {
    GameObjectPtr effect = spawnAt(fx.getFxName(), position);
    if (auto* transform = componentOf<TransformComp>(effect))
        transform->setIsFliped(isFlipped);
    return effect;
}

/// An effect that has no size along the chosen axis keeps its prefab's scale.
void scaleToTarget(const FxHitComp& fx, const GameObject& effect, Vec3 targetSize) {
    auto* transform = effect.get<TransformComp>();
    if (!transform)
        return;
    const Vec3 size = sizeOf(effect);
    if (fx.getIsScaleXWithTarget() && size.x != 0)
        transform->setScale(targetSize.x / size.x);
    if (fx.getIsScaleYWithTarget() && size.z != 0)
        transform->setScale(targetSize.z / size.z);
}

void showAtAttacker(const FxHitComp& fx, const HitEvent& hit) {
    const auto* attacker = hit.attacker->get<TransformComp>();
    const auto* target = hit.target->get<TransformComp>();
    if (!attacker || !target)
        return;
    const bool isFlipped = strikesFromRight(attacker, *target);
    spawnEffect(fx, attacker->getPosition() + facing(fx.getOffset(), isFlipped), isFlipped);
}

void showOnTarget(const FxHitComp& fx, const HitEvent& hit) {
    const auto* target = hit.target->get<TransformComp>();
    if (!target)
        return;
    const Vec3 size = sizeOf(*hit.target);
    const bool isFlipped = strikesFromRight(hit.attacker->get<TransformComp>(), *target);
    // The configured offset is in shares of the target's size. An offset of {0.5, 1} on a target
    // 40 wide and 80 high, at scale 1, gives 20 across and 80 up, or -20 across when flipped.
    const Vec3 offset = facing(fx.getOffset() * Vec2{size.x, size.z} * target->getScale(), isFlipped);
    const GameObjectPtr effect = spawnEffect(fx, target->getPosition() + offset, isFlipped);
    if (!effect)
        return;

    scaleToTarget(fx, *effect, size);
    if (auto* follower = effect->get<FollowerComp>()) {
        // The follower gets the same offset that placed the effect, so following begins from where
        // it was spawned.
        follower->setTarget(hit.target);
        follower->setOffset(offset);
    }
    destroyAfter(*effect, durationOf(fx));
}

void shadeTarget(const FxHitComp& fx, GameObject& target) {
    if (auto* shader = target.add<ShaderComp>()) {
        shader->setCurrentShader(fx.getFxName());
        shader->setDuration(durationOf(fx));
    }
}

} // namespace

bool showsMarks(const GameObject& object) {
    return !object.containTag(Tag::Unmarked) && !object.containTag(Tag::Robot);
}

void fxHit(const HitEvent& hit) {
    // Finding the component also proves that there is an attacker, which the functions below rely
    // on when they dereference it.
    const auto* fx = componentOf<FxHitComp>(hit.attacker);
    if (!fx || fx->getFxName().empty())
        return;

    using Type = FxHitComp::FxHitType;
    if (fx->getFxHitType() == Type::PrefabAtAttacker)
        showAtAttacker(*fx, hit);
    else if (fx->getFxHitType() == Type::PrefabOnTarget && showsMarks(*hit.target))
        showOnTarget(*fx, hit);
    else if (fx->getFxHitType() == Type::ShaderOnTarget && showsMarks(*hit.target))
        shadeTarget(*fx, *hit.target);
}

} // namespace ferrowick
