/*
 * Sets up the headless world in which test units fight. The constructor writes one animator file,
 * puts a scene with the game's layers on the stage and adds the systems; addUnit then assembles
 * units that all share that file. Each step drives the stage and the systems by the same time.
 * Damage is measured without a step, by comparing health around one published attack.
 */
#include "support/arena.h"

#include "components/effects/movement.h"
#include "components/effects/status.h"
#include "core/prefab/prefab_manager.h"
#include "core/scene/layer_manager.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/scene/scene.h"
#include "game/preload.h"
#include "render/animation/animator_comp.h"
#include "render/drawables/flat_drawables.h"
#include "render/size_comp.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::test {
namespace {

constexpr float kUsualAttackSpeed = 100;

/// Every state plays the animation "pose". The trigger times are Arena::kWindUp.
constexpr const char* kAnimator = R"({
    "animateParams": [{"name": "speed", "type": 1, "value": 0}, {"name": "attack", "type": 3},
        {"name": "attackRange", "type": 3}, {"name": "skill", "type": 3}, {"name": "dead", "type": 3},
        {"name": "revive", "type": 3}],
    "animations": [
        {"id": 0, "name": "idle", "animate": "pose", "default": true, "isLoop": true, "transitions": [
            {"endAnimateId": 1, "conditions": [{"name": "speed", "operator": 1, "type": 1, "value": 0}]}]},
        {"id": 1, "name": "run", "animate": "pose", "isLoop": true, "transitions": [
            {"endAnimateId": 0, "conditions": [{"name": "speed", "operator": 2, "type": 1, "value": 0}]}]},
        {"id": 2, "name": "attack", "animate": "pose", "triggerTime": 0.25,
            "transitions": [{"endAnimateId": 0, "isHasExitTime": true}]},
        {"id": 3, "name": "attackRange", "animate": "pose", "triggerTime": 0.25,
            "transitions": [{"endAnimateId": 0, "isHasExitTime": true}]},
        {"id": 4, "name": "skill", "animate": "pose", "triggerTime": 0.25,
            "transitions": [{"endAnimateId": 0, "isHasExitTime": true}]},
        {"id": 5, "name": "dead", "animate": "pose",
            "transitions": [{"endAnimateId": 0, "conditions": [{"name": "revive", "type": 3}]}]}],
    "anyAnimation": {"transitions": [
        {"endAnimateId": 5, "conditions": [{"name": "dead", "type": 3}]},
        {"endAnimateId": 4, "conditions": [{"name": "skill", "type": 3}]},
        {"endAnimateId": 2, "conditions": [{"name": "attack", "type": 3}]},
        {"endAnimateId": 3, "conditions": [{"name": "attackRange", "type": 3}]}]}
})";

} // namespace

Arena::Arena(const engine::StageOptions& options)
    : stage_(options), animatorFile_(writeFile("unit.animator", kAnimator)) {
    const auto scene = engine::makeRef<engine::Scene>();
    scene->addChild(&layer());
    stage_.replaceScene(scene);
    stage_.step();
    // Every animator state refers to "pose", so it has to exist before units animate. It is a
    // single empty frame that lasts 0.5 seconds, which puts the trigger time of 0.25 halfway
    // through.
    engine::addFrameAnimation("pose", {{std::make_shared<engine::SpriteFrame>()}, kAnimationTime});
    addAllSystems();
}

// The objects let go of their nodes while the stage is still open.
Arena::~Arena() { resetGameSingletons(); }

// The stage goes first, so the systems see nodes whose actions have already advanced in this
// frame.
void Arena::step(float dt) {
    stage_.step(dt);
    TestWorld::step(dt);
}

// Only the traits differ between units; the set of components is fixed. An attack is not among
// them, so a unit that should strike by itself needs one added, for example by addMelee.
GameObjectPtr Arena::addUnit(const UnitTraits& traits) {
    GameObjectPtr unit = makeObject(traits.position);
    unit->addTag(traits.tags);
    unit->add<SpriteComp>();
    unit->add<SizeComp>();
    unit->add<AnimatorComp>([&](auto& animator) { animator.setFileUrl(animatorFile_); });
    unit->add<StatusComp>();
    unit->add<TargetComp>();
    unit->add<TargetableComp>();
    unit->add<AttackComp>();
    unit->add<DamageComp>([&](auto& damage) { damage.setDamage(traits.damage); });
    unit->add<TeamComp>([&](auto& team) { team.setTeamId(traits.team); });
    unit->add<HealComp>([&](auto& health) {
        health.resetToBaseHP(traits.hp);
        health.setIsRemoveWhenDead(true);
    });
    unit->add<ArmorComp>([&](auto& armor) { armor.setArmor(traits.armor); });
    // Base and current speed start out equal, so nothing slows or hastens a new unit.
    unit->add<MovementComp>([&](auto& movement) {
        movement.setBaseSpeed(traits.speed);
        movement.setSpeed(traits.speed);
    });
    // The unit joins the layers last, when all its components are in place.
    LayerManager::instance().addObject(unit);
    return unit;
}

// The order matters: the old statuses and `control` both go before the step, and the new status is
// made only after it. Made earlier, it would exist beside the old one and could not take over its
// memory. The caller must not use `control` after this call.
void Arena::replaceStatus(GameObject& unit, GameComponent& control) {
    unit.removeAllComponents<StatusComp>();
    control.removeFromObject();
    step();
    unit.add<StatusComp>();
}

MeleeAttackComp* Arena::addMelee(const GameObjectPtr& unit) {
    return unit->add<MeleeAttackComp>([](auto& attack) { attack.setBaseAttackSpeed(kUsualAttackSpeed); });
}

void Arena::loadShippedContent() {
    Preload preload;
    preload.addPreloadFile("preload/loading.json");
    // Works through the whole preload list at once; an empty string from loadNextRes marks its
    // end, and only then do the prefabs follow.
    while (!preload.loadNextRes().empty()) {
    }
    loadShippedPrefabs();
}

// The hit has to be dealt with inside `publish`, as no frame passes between the two readings.
// Health of 100 before and 90 after gives 10; a target that gains health gives a negative number.
float Arena::strike(const GameObjectPtr& attacker, const GameObjectPtr& target) {
    const float before = hpOf(target);
    publish(DirectAttackEvent{.attacker = attacker, .target = target});
    return before - hpOf(target);
}

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
    // Measures the straight-line distance, not each axis: (0, 0, 0) and (3, 4, 0) are 5 apart,
    // which passes with a tolerance of 5 and fails with 4.9.
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

} // namespace ferrowick::test
