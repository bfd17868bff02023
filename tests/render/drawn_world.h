#pragma once

#include "render/animation/animation_systems.h"
#include "render/drawables/flat_drawables.h"
#include "render/shaders/shader_systems.h"
#include "support/stage_fixture.h"
#include "support/test_world.h"

namespace ferrowick::test {

/// A world with only the presentation's systems, whose layer is on a running stage.
class DrawnWorld : public StageTest {
protected:
    explicit DrawnWorld(const engine::StageOptions& options = {}) : StageTest(options) {
        scene->addChild(&world.layer());
        world.addSystems<AnimatorSystem, CParticleSystem, ShaderDestroySystem, ShaderSystem, SubSpriteSystem>();
    }

    /// Shows a picture file, or a frame of the loaded sheets.
    GameObjectPtr makeSprite(const std::string& picture = {}, Vec3 position = Vec3(0), bool isFrameCached = false) {
        GameObjectPtr object = world.makeObject(position);
        object->add<SpriteComp>([&](SpriteComp& sprite) {
            sprite.setIsFrameCached(isFrameCached);
            sprite.setTextureName(picture);
        });
        object->addToLayer(world.layer(), 1);
        return object;
    }

    /// Frames as in the game: the engine's actions, then the systems.
    void play(int frames, float dt = TestWorld::kFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            stage.step(dt);
            world.step(dt);
        }
    }

    static engine::Sprite& spriteOf(const GameObjectPtr& object) { return *object->get<SpriteComp>()->getSprite(); }

    TestWorld world;
};

} // namespace ferrowick::test
