#pragma once

#include "core/ecs/game_system.h"
#include "render/animation/animator_comp.h"
#include "render/drawables/effect_drawables.h"
#include "render/drawables/sub_visuals.h"

// The engine goes on running while the game is paused, so each of these systems halts its own moving pictures.

namespace ferrowick {

/// Steps every animator, in the order of their arrival.
class AnimatorSystem final : public ComponentSystem<AnimatorComp> {
public:
    void onStart() override;
    void update(float dt) override;
};

/// Has the animations of sub-sprites follow the game's pause.
class SubSpriteSystem final : public ComponentSystem<SubSpriteComp> {
public:
    void onStart() override;
};

/// Ends the emission of an object's first emitter when its time is up. The object itself stays.
class CParticleSystem final : public ComponentSystem<ParticleComp, Listed::FirstOfObject> {
public:
    void onStart() override;
    void update(float dt) override;
};

} // namespace ferrowick
