/*
 * Counts down finite shader durations, removes what has run out and animates the rest.
 */
#include "render/shaders/shader_systems.h"

namespace ferrowick {

void ShaderSystem::update(float dt) {
    for (const auto& shader : components()) {
        if (shader->getDuration() != ShaderComp::kEndless) {
            shader->setDuration(shader->getDuration() - dt);
            if (shader->getDuration() <= 0) {
                ShaderManager::removeShader(*shader);
                // The shader is now off or has become the endless default, so it is not animated
                // this frame.
                continue;
            }
        }
        shader->animate(dt);
    }
}

void ShaderDestroySystem::update(float dt) {
    for (const auto& shader : components())
        shader->animate(dt);
}

} // namespace ferrowick
