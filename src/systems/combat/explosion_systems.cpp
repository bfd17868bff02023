#include "systems/combat/explosion_systems.h"

#include "components/combat/amount.h"
#include "components/combat/radius_filter.h"
#include "components/combat/stats.h"
#include "components/combat/target_seeking.h"
#include "components/effects/area_effects.h"
#include "components/effects/creation.h"
#include "components/effects/lifetime.h"
#include "components/effects/ownership.h"
#include "core/ecs/game_manager.h"
#include "core/physics/physics_comp.h"
#include "core/prefab/spawn.h"
#include "render/animation/animator_comp.h"
#include "render/sound/sound_comp.h"

namespace ferrowick {
namespace {

using Arming = ExplosionComp::ExplosionActiveType;

constexpr const char* kBlastSound = "active";
constexpr Vec3 kFragmentStart{0, 0, 50};
constexpr Vec3 kForwardThrow{200, 0, 500};
constexpr Vec3 kBackwardThrow{-200, 0, 500};

void arm(const GameObject& bomb, Arming cause) {
    bomb.forEach<ExplosionComp>([cause](ExplosionComp& explosion) {
        if (explosion.getExplosionActiveType() == cause)
            explosion.setIsActive(true);
    });
}

/// Whether `relation` holds between `other` and either the bomb or its owner.
bool bombOrOwner(bool (*relation)(const GameObject&, const GameObject&), const GameObject& bomb,
                 const GameObject& other) {
    const GameObjectPtr owner = ownerOf(bomb);
    return relation(bomb, other) || (owner && relation(*owner, other));
}

void hitAround(const GameObjectPtr& bomb, float radius) {
    const RadiusFilter blast{.radius = radius, .reachesUnplaced = true};
    const auto* centre = bomb->get<TransformComp>();
    // A blast reaches few of the whole field, which their places tell, so these are tested before the teams: the
    // object's mask lies on a line of its own, which then stays unread for nearly all of them.
    const auto candidates = GameManager::instance().collect(
        [&](const GameObject& candidate) { return blast.reachesFrom(centre, candidate) && candidate.has<TeamComp>(); });
    for (const GameObjectPtr& candidate : candidates)
        if (bombOrOwner(areEnemies, *bomb, *candidate))
            publish(EffectExcutedEvent{.attacker = bomb, .target = candidate});
}

void explode(const ExplosionComp& explosion, const GameObjectPtr& bomb) {
    if (auto* sound = bomb->get<SoundComp>())
        sound->playSound(kBlastSound);
    if (const auto* transform = bomb->get<TransformComp>()) {
        spawnAt(explosion.getFxExplosion(), transform->getPosition());
        hitAround(bomb, explosion.getRadius());
    }
    publish(ExplosionEvent{.object = bomb});

    // A bomb that already has a later end of its own goes now all the same, as its flag asks.
    if (explosion.getIsDestroyObject())
        destroyWithin(*bomb, 0);
    if (!explosion.getAnimTrigger().empty())
        setAnimatorTrigger(*bomb, explosion.getAnimTrigger());
}

void launchFragment(GameObject& fragment, const GameObject& bomb, float damagePercent, Vec3 velocity) {
    if (const auto* full = bomb.get<DamageComp>())
        fragment.add<DamageComp>(
            [&](DamageComp& share) { share.setDamage(percentOf(full->getCalculatedDamage(), damagePercent)); });
    if (const auto* side = bomb.get<TeamComp>())
        fragment.addComponent(side->clone());

    const auto* origin = bomb.get<TransformComp>();
    auto* transform = fragment.get<TransformComp>();
    if (!origin || !transform)
        return;
    transform->setPosition(origin->getPosition() + kFragmentStart);
    if (auto* body = fragment.get<PhysicsComp>())
        body->setVelocity(velocity);
}

} // namespace

void ExplosionSystem::onStart() {
    subscribe(&ExplosionSystem::onGrounded);
    subscribe(&ExplosionSystem::onCollide);
}

void ExplosionSystem::update(float dt) {
    // Every fuse burns before anything bursts, so a fragment thrown out by a burst keeps its whole fuse for its first
    // frame.
    for (const auto& explosion : components()) {
        if (explosion->getExplosionActiveType() == Arming::AfterDelay && explosion->waitOut(dt))
            explosion->setIsActive(true);
    }
    for (const auto& explosion : components().growing()) {
        if (!explosion->getIsActive())
            continue;
        explode(*explosion, explosion->getGameObject());
        explosion->setIsActive(false);
        explosion->removeFromObject();
    }
}

void ExplosionSystem::onGrounded(const GroundedEvent& landing) { arm(*landing.object, Arming::OnGround); }

void ExplosionSystem::onCollide(const CollideEvent& contact) {
    // Most dash boxes carry no bomb, which is cheaper to see than the sides.
    if (contact.isBetween(CollisionGroup::Dash, CollisionGroup::Body) && contact.first->has<ExplosionComp>() &&
        !bombOrOwner(areAllies, *contact.first, *contact.second))
        arm(*contact.first, Arming::OnContact);
}

void CreateObjectWhenExplosionSystem::onExplosion(const ExplosionEvent& explosion) {
    const auto* shrapnel = componentOf<CreateObjectWhenExplosionComp>(explosion.object);
    for (int i = 0; shrapnel && static_cast<float>(i) < shrapnel->getObjectNumber(); ++i)
        if (const GameObjectPtr fragment = spawn(shrapnel->getObjectPrefab()))
            launchFragment(*fragment, *explosion.object, shrapnel->getDamagePercent(),
                           i % 2 == 0 ? kForwardThrow : kBackwardThrow);
}

void ExplosionWhenDeadSystem::onDead(const DeadEvent& death) {
    const auto* burst = componentOf<ExplosionWhenDeadComp>(death.object);
    if (!burst)
        return;
    auto victims = enemiesByTag(death.object, {}, {}, Among::All);
    RadiusFilter{.radius = burst->getRadius(), .space = RadiusFilter::Space::Ground, .reachesUnplaced = true}.apply(
        *death.object, victims);
    for (const GameObjectPtr& victim : victims)
        publish(EffectExcutedEvent{.isApplyCrowdControl = false, .attacker = death.object, .target = victim});
}

} // namespace ferrowick
