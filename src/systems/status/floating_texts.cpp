/*
 * Spawns a sign prefab above a unit and starts one animation on it, after which nothing here keeps
 * track of it. Misses and criticals share the whole path and differ only in the PopUp settings
 * they pass.
 */
#include "systems/status/floating_texts.h"

#include "core/prefab/spawn.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "render/size_comp.h"

namespace ferrowick {
namespace {

using namespace engine::act;

/// A sign that grows out of nothing while it rises, and then shrinks, drifts and fades.
struct PopUp {
    const char* prefab;
    float riseTime;
    float rise;
    float fullScale;
    float lastScale;
    // The drift, the shrinking and the fade start together once the rise is over, each with its
    // own length.
    float driftTime;
    Vec2 drift;
    float fadeTime;
};

constexpr PopUp kMiss{.prefab = "FxMiss",
                      .riseTime = 0.45f,
                      .rise = 60,
                      .fullScale = 1.2f,
                      .lastScale = 0.5f,
                      .driftTime = 0.4f,
                      .drift = {-5, 15},
                      .fadeTime = 0.5f};
constexpr PopUp kCritical{.prefab = "FxCrit",
                          .riseTime = 0.3f,
                          .rise = 40,
                          .fullScale = 0.9f,
                          .lastScale = 0.4f,
                          .driftTime = 0.3f,
                          .drift = {-5, 10},
                          .fadeTime = 0.4f};
constexpr float kHeadroom = 20;
// Both signs shrink in this time, unlike the other timings, which each sets for itself.
constexpr float kShrinkTime = 0.3f;

void show(const PopUp& popUp, const GameObject& unit) {
    const GameObjectPtr sign = spawn(popUp.prefab);
    auto* transform = componentOf<TransformComp>(sign);
    const auto* below = unit.get<TransformComp>();
    if (!transform || !below)
        return;

    // The sign has to start at nothing, since the first scaling grows it from its present size.
    transform->setScale(0);
    // Height is measured along z: over a unit 80 high, the sign starts 100 above the unit's
    // position.
    transform->setPosition(below->getPosition() + Vec3(0, 0, sizeOf(unit).z + kHeadroom));
    // For a miss, the sign grows to 1.2 and rises 60 in 0.45 seconds, then shrinks to 0.5 within
    // 0.3 and is fully faded after 0.5, 0.95 seconds from the start.
    if (engine::Node* node = nodeOf(*sign))
        node->run(sequence(parallel(scaleTo(popUp.riseTime, popUp.fullScale), moveBy(popUp.riseTime, {0, popUp.rise})),
                           parallel(scaleTo(kShrinkTime, popUp.lastScale), moveBy(popUp.driftTime, popUp.drift),
                                    fadeOut(popUp.fadeTime))));
}

} // namespace

void showMiss(const GameObject& attacker) { show(kMiss, attacker); }

void showCritical(const GameObject& target) { show(kCritical, target); }

} // namespace ferrowick
