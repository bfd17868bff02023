/*
 * Sets up and takes down the visuals that depend on the moment at which their component is
 * attached. Two of them pick their target from the objects that the carrier has created, so these
 * must exist by then; the third builds a shock wave over the screen. The graphic and the wave are
 * removed again on detaching.
 */
#include "components/effects/visual_effects.h"

#include "components/effects/creation.h"
#include "core/prefab/spawn.h"
#include "core/scene/layer_manager.h"
#include "core/scene/transform_comp.h"
#include "engine/runtime/stage.h"
#include "game/play_areas.h"
#include "render/shaders/post_process.h"
#include "render/size_comp.h"

#include <utility>

namespace ferrowick {
namespace {

constexpr float kBeamHeightShare = 1.0f / 3;

constexpr const char* kGameLayer = "gameplay";
constexpr float kWaveTime = 0.75f;
/// The bent picture covers the battlefield, and both stay behind the rest of the screen.
constexpr int kWaveZ = -1;
constexpr int kBehindWaveZ = -2;

} // namespace

bool GraphicFireStraightComp::onAttach(const GameObjectPtr& owner) {
    if (const BuffCreateObjectComp* creation = currentCreationOf(*owner);
        creation && !creation->createdObjects.empty()) {
        // This takes the last object created, where the laser below takes the first. Without one,
        // no graphic is spawned.
        setTargetObject(creation->createdObjects.back());
        setFxFire(spawn(getPrefab()));
    }
    return true;
}

bool GraphicFireStraightComp::onDetach(const GameObjectPtr&) {
    removeFromPlay(getFxFire());
    return true;
}

bool LaserFireGroundComp::onAttach(const GameObjectPtr& owner) {
    if (const auto* creation = owner->get<BuffCreateObjectComp>(); creation && !creation->createdObjects.empty())
        setMovingObject(creation->createdObjects.front());
    return true;
}

Vec2 LinkEffectComp::endPointOn(const GameObject& object) {
    // On an object 90 high, the beam ends 30 above the rendered position.
    return object.get<TransformComp>()->getRenderedPosition() + Vec2{0, sizeOf(object).z * kBeamHeightShare};
}

bool PostEffectExplosionComp::onAttach(const GameObjectPtr&) {
    engine::Node* layer = LayerManager::instance().getLayer(kGameLayer);
    engine::Node* screen = layer ? layer->parent() : nullptr;
    const auto wave =
        screen ? PostProcess::create("shaders/generic.vsh", "shaders/shockwave.fsh", *screen, kWaveZ) : nullptr;
    // Nothing has been changed up to here, so a missing layer, screen or wave leaves the picture
    // as it was.
    if (!wave)
        return true;

    layer->setLocalZ(kBehindWaveZ);
    layer->addChild(wave);
    wave->setDuration(kWaveTime);
    // The division turns the point into a fraction of the visible size: x 300 with an extra width
    // of 100 on a screen 800 wide gives 0.5.
    wave->setPositionFx((getPositionFx() + Vec2{PlayAreas::getExtraWidth(), 0}) / engine::visibleSize().toVec2());
    wave->setNodeDraw(screen);
    ShaderPostEffectManager::instance().addPostProcess(wave);
    wave_ = wave;
    return true;
}

bool PostEffectExplosionComp::onDetach(const GameObjectPtr&) {
    // The reference is emptied before the removal, so a second detach finds no wave to remove.
    if (PostProcess* wave = std::exchange(wave_, nullptr))
        ShaderPostEffectManager::instance().removePostProcess(wave);
    return true;
}

} // namespace ferrowick
