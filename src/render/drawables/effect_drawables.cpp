/*
 * Keeps the stored settings of the emitter and skeleton drawables in step with their engine nodes.
 * File and armature names are stored first, so one given early is used when `makeNode` builds the
 * node. Play, pause and time scale are not stored, and such a call without a node is lost.
 */
#include "render/drawables/effect_drawables.h"

#include <utility>

#include "engine/base/log.h"

namespace ferrowick {

void ParticleComp::setFileUrl(std::string file) {
    FileUrl_ = std::move(file);
    if (node())
        node()->load(FileUrl_);
}

void ParticleComp::setPosition(Vec2 drawnPosition) {
    if (node() && IsSetSourcePosition_)
        node()->setSourcePosition(drawnPosition);
    else
        IRender::setPosition(drawnPosition);
}

engine::Ref<engine::Node> ParticleComp::makeNode() { return engine::makeRef<engine::ParticleEmitter>(FileUrl_); }

void ArmatureComp::setArmatureName(std::string name) {
    ArmatureName_ = std::move(name);
    if (!isAttached())
        return;
    // An armature node is created for one name, so a new name takes a new node: the old one is
    // hidden before its successor is shown.
    if (const GameObjectPtr object = getGameObject()) {
        hide(*object);
        show(*object);
    }
}

void ArmatureComp::play(std::string_view animation, int playTimes) {
    if (node() && !node()->play(animation, playTimes))
        engine::warn("missing animation {} of armature {}", animation, ArmatureName_);
}

void ArmatureComp::pause() {
    // This is the node's time scale and not the animation's, which `setTimeScale` sets, so
    // resuming with 1 leaves the chosen speed alone.
    if (node())
        node()->setTimeScale(0);
}

void ArmatureComp::resume() {
    if (node())
        node()->setTimeScale(1);
}

void ArmatureComp::setTimeScale(float scale) {
    if (node())
        node()->setAnimationTimeScale(scale);
}

engine::Ref<engine::Node> ArmatureComp::makeNode() {
    const auto armature = engine::Armature::create(ArmatureName_);
    if (!armature && !ArmatureName_.empty())
        engine::warn("missing armature {}", ArmatureName_);
    return armature;
}

} // namespace ferrowick
