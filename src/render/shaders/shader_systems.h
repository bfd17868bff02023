#pragma once

#include "core/ecs/game_system.h"
#include "render/shaders/shader_comps.h"

namespace ferrowick {

/// Animates shaders, and takes each off when its time is up.
class ShaderSystem final : public ComponentSystem<ShaderComp> {
public:
    void update(float dt) override;
};

/// Advances every destroy effect.
class ShaderDestroySystem final : public ComponentSystem<ShaderDestroyComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
