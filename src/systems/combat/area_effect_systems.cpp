/*
 * Runs area effects from clock to hit, and adds collision boxes that were asked for with a delay.
 * In each frame an effect's clocks advance first and may set its active flag; an active effect
 * then gathers its targets, publishes one event for each and clears the flag. Both systems act on
 * components that others attach.
 */
#include "systems/combat/area_effect_systems.h"

#include "components/combat/radius_filter.h"
#include "components/combat/target_seeking.h"
#include "components/effects/lifetime.h"
#include "core/ecs/system_manager.h"
#include "core/events/combat_events.h"
#include "core/physics/collision_system.h"

#include <algorithm>

namespace ferrowick {
namespace {

/// Runs the effect's two clocks, which may make it due and may end its object.
void advance(EffectComp& effect, GameObject& object, float dt) {
    effect.setCurrentDuration(effect.getCurrentDuration() - dt);
    // A duration of 0 or less sets no time limit, although the clock still runs below zero.
    const bool isTimeUp = effect.getCurrentDuration() < 0 && effect.getDuration() > 0;
    if (isTimeUp && effect.getExpireType() == EffectComp::ExpireType::ByTime)
        destroyWithin(object, 0);

    if (effect.getExcuteType() != EffectComp::ExcuteType::AtIntervals ||
        !countDown(effect, &EffectComp::getCurrentInterval, &EffectComp::setCurrentInterval, dt))
        return;
    effect.setIsActive(true);
    // Past its time an effect no longer waits, and spends what charges it has left one a frame.
    if (!isTimeUp)
        effect.setCurrentInterval(effect.getInterval());
}

// Without a collision system nothing counts as touched, and all candidates are removed.
void keepTouching(const CollisionBoxComp& box, std::vector<GameObjectPtr>& candidates) {
    const auto* collisions = SystemManager::instance().getSystem<CollisionSystem>();
    const auto touched = collisions ? collisions->getCollisions(box, CollisionGroup::Area) : CollisionSystem::Boxes();
    std::erase_if(candidates, [&](const GameObjectPtr& candidate) {
        return std::ranges::find(touched, candidate, &CollisionBoxComp::getGameObject) == touched.end();
    });
}

} // namespace

void EffectSystem::update(float dt) {
    for (const auto& effect : components().growing()) {
        const GameObjectPtr object = effect->getGameObject();
        advance(*effect, *object, dt);
        if (effect->getIsActive())
            fire(*effect, object);
    }
}

void EffectSystem::fire(EffectComp& effect, const GameObjectPtr& object) {
    // The target list is complete before the first event goes out, so what listeners do cannot
    // change who is hit by this firing.
    for (const GameObjectPtr& target : findTargets(effect, object))
        publish(EffectExcutedEvent{.attacker = object, .target = target});

    // A firing costs a charge even if it found no target. Starting with 2 charges, the first
    // firing leaves 1 and the second ends the object.
    if (effect.getExpireType() == EffectComp::ExpireType::ByCharges) {
        effect.setCurentCharge(effect.getCurentCharge() - 1);
        if (effect.getCurentCharge() <= 0)
            destroyWithin(*object, 0);
    }
    // Makes one activation one firing. An effect that does not run at intervals stays quiet until
    // its flag is set again from elsewhere.
    effect.setIsActive(false);
}

std::vector<GameObjectPtr> EffectSystem::findTargets(const EffectComp& effect, const GameObjectPtr& object) {
    // Starts from every enemy that the tags allow; the area types below only narrow this list.
    auto targets = enemiesByTag(object, effect.getTargetTags(), effect.getExcludeTargetTags(), Among::All);
    if (effect.getAreTargetType() == EffectComp::AreaTargetType::WithinRadius) {
        // Distance cannot be measured without a place, so such an effect hits nobody.
        if (!object->get<TransformComp>())
            return {};
        RadiusFilter{.radius = effect.getRadius(), .includesRim = false, .reachesUnplaced = true}.apply(*object,
                                                                                                        targets);
    } else if (effect.getAreTargetType() == EffectComp::AreaTargetType::TouchingBox) {
        if (const auto* box = object->get<CollisionBoxComp>())
            keepTouching(*box, targets);
    }
    return targets;
}

void CreateCollisionBoxSystem::update(float dt) {
    for (const auto& request : components()) {
        if (!request->waitOut(dt))
            continue;
        request->getGameObject()->add<CollisionBoxComp>([&](CollisionBoxComp& box) { box.setShape(*request); });
        // Without this the request would add another box in a later frame. It comes last because
        // the box takes its shape from the request.
        request->removeFromObject();
    }
}

} // namespace ferrowick
