/*
 * Draws a node into an off-screen target at every update and shows the result as a sprite through
 * a shader. The manager's `update` counts down each listed effect's time, passes the elapsed time
 * to the shader and redraws. The list holds weak references, so listing an effect does not keep it
 * alive.
 */
#include "render/shaders/post_process.h"

#include <utility>

#include "engine/graphics/shader.h"
#include "engine/runtime/stage.h"

namespace ferrowick {

engine::Ref<PostProcess> PostProcess::create(std::string_view vertexFile, std::string_view fragmentFile,
                                             engine::Node& parent, int z) {
    auto program = engine::loadShader(fragmentFile, vertexFile, fragmentFile);
    if (!program)
        return nullptr;
    return engine::makeRef<PostProcess>(std::make_shared<engine::ShaderState>(std::move(program)), parent, z);
}

// `target_` must stay declared before `output_`, whose sprite is built from the target's texture.
PostProcess::PostProcess(ShaderStatePtr state, engine::Node& parent, int z)
    : target_(engine::visibleSize()), output_(engine::makeRef<engine::Sprite>(target_.texture())) {
    output_->setAnchor({0, 0});
    output_->setFlippedY(true);
    output_->setShader(std::move(state));
    parent.addChild(output_, z);
}

// The sprite is a child of `parent` and not of this layer, so it would outlive the layer if it
// were not taken off here.
PostProcess::~PostProcess() { output_->removeFromParent(); }

void PostProcess::setPositionFx(Vec2 position) { output_->shader()->set("positionFx", position); }

void PostProcess::update(float dt) {
    TotalTime_ += dt;
    Duration_ -= dt;
    output_->shader()->set("time", TotalTime_);
}

void PostProcess::draw(engine::Node& node) {
    // The picture usually lies within what it shows, and must stay out of its own input.
    output_->setVisible(false);
    engine::stage().drawInto(target_, node);
    output_->setVisible(true);
}

void ShaderPostEffectManager::removePostProcess(PostProcess* effect) {
    if (std::erase_if(effects_, [effect](const auto& listed) { return listed.get() == effect; }) > 0 && effect)
        effect->removeFromParent();
}

void ShaderPostEffectManager::update(float dt) {
    for (PostProcess* effect : effects_) {
        if (!effect || !effect->isRunning())
            continue;
        // Tested before the step, so an effect that runs out stays until the next update. With 0.1
        // seconds left and steps of 0.06, the second update leaves -0.02 and the third removes it.
        if (effect->getDuration() < 0) {
            effect->removeFromParent();
            continue;
        }
        effect->update(dt);
        if (engine::Node* node = effect->getNodeDraw())
            effect->draw(*node);
    }
    // Erasing waits until the loop is over, as it would upset the iteration. An effect whose layer
    // is not yet in a running scene is dropped here too, so add the layer before the next update.
    std::erase_if(effects_, [](const auto& effect) { return !effect || !effect->isRunning(); });
}

} // namespace ferrowick
