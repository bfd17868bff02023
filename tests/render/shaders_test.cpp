/*
 * Checks shader components by their timing and uniforms, and then by the pixels they produce. The
 * timing tests advance components with play and read the program state on the sprite. The pixel
 * tests render offscreen and compare captures taken before and after an effect, so nothing else in
 * the scene may change between the two. Full-screen effects are driven by calling update on their
 * managers directly, not through the world's systems.
 */
#include <gtest/gtest.h>

#include "engine/graphics/shader.h"
#include "render/animation/frame_animation_library.h"
#include "render/drawn_world.h"
#include "render/shaders/post_process.h"
#include "render/shaders/shader_ui_manager.h"
#include "support/captured_log.h"
#include "support/screenshot.h"

namespace ferrowick {
namespace {

// Type and duration are set in the callback, so they are already there when the component is put
// to use. Without a duration the shader does not expire.
ShaderComp* addShader(const GameObjectPtr& object, ShaderType type, float duration = ShaderComp::kEndless) {
    return object->add<ShaderComp>([=](ShaderComp& added) {
        added.setCurrentShader(type);
        added.setDuration(duration);
    });
}

using RenderShaderTimes = test::DrawnWorld;

TEST_F(RenderShaderTimes, TheExpiredShaderGoesAndTheLastOneStaysAsTheDefault) {
    const GameObjectPtr unit = makeSprite();
    const ShaderComp* longer = addShader(unit, ShaderType::Slow, 1);
    addShader(unit, ShaderType::Slow, 0.5f);

    // Two steps of 0.25 bring the shorter shader from 0.5 to exactly 0, which is enough to expire,
    // whereas an emitter must fall below zero. The sprite then shows the state of the remaining
    // component.
    play(2, 0.25f);
    EXPECT_EQ(unit->getComponents<ShaderComp>().size(), 1u);
    EXPECT_EQ(spriteOf(unit).shader(), longer->getProgramState());

    // At 1 second the longer shader expires as well. Being the last, it is not removed but turned
    // into an endless Default, which leaves the sprite with no shader.
    play(2, 0.25f);
    EXPECT_EQ(longer->getCurrentShader(), ShaderType::Default);
    EXPECT_EQ(longer->getDuration(), ShaderComp::kEndless);
    EXPECT_EQ(spriteOf(unit).shader(), nullptr);
}

TEST_F(RenderShaderTimes, TwoUnitsShareAProgramButNotItsUniforms) {
    const GameObjectPtr early = makeSprite();
    const GameObjectPtr late = makeSprite();
    early->add<ShaderDestroyComp>();
    play(4, 0.25f);
    late->add<ShaderDestroyComp>();
    play(1, 0.25f);

    // The program is shared, but each sprite has its own state. Time starts at -0.5, so five steps
    // give -0.5 + 1.25 = 0.75 and one step gives -0.25.
    EXPECT_EQ(spriteOf(early).shader()->program(), spriteOf(late).shader()->program());
    EXPECT_EQ(spriteOf(early).shader()->get("time").x, 0.75f);
    EXPECT_EQ(spriteOf(late).shader()->get("time").x, -0.25f);
}

TEST_F(RenderShaderTimes, AnOutlineStartsYellowAndAPulseCyanWhateverTheirDataSaid) {
    const GameObjectPtr outlined = makeSprite();
    const GameObjectPtr pulsing = makeSprite();
    const auto fromData = [](ShaderType type) {
        return [type](ShaderComp& added) {
            added.setCurrentShader(type);
            // These values are meant to lose: adding the component replaces them with the start
            // values of its type.
            added.setFloatFirst(0.9f);
            added.setVecTwoSecond({0.5f, 0.5f});
        };
    };
    ShaderComp* outline = outlined->add<ShaderComp>(fromData(ShaderType::Outline));
    const ShaderComp* pulse = pulsing->add<ShaderComp>(fromData(ShaderType::OutlineDynamic));
    EXPECT_EQ(outline->getFloatFirst(), 0.25f);
    EXPECT_EQ(spriteOf(outlined).shader()->get("u_OutlineColor"), Vec4(1, 1, 0, 1));
    EXPECT_EQ(pulse->getFloatFirst(), 0.0015f);
    EXPECT_EQ(spriteOf(pulsing).shader()->get("u_OutlineColor"), Vec4(0, 1, 1, 1));

    // The second pair holds blue and alpha, so {1, 1} turns yellow (1, 1, 0, 1) into white.
    // Setters called after the add do take effect.
    outline->setVecTwoSecond({1, 1});
    EXPECT_EQ(spriteOf(outlined).shader()->get("u_OutlineColor"), Vec4(1));
    play(1, 0.25f);
    EXPECT_FLOAT_EQ(spriteOf(pulsing).shader()->get("u_OutlinePercent").x, 0.0015f);
    // The width is at its full 0.0015 after 0.25 seconds and back at zero after 0.5. The tolerance
    // allows for a tiny floating-point remainder.
    play(1, 0.25f);
    EXPECT_NEAR(spriteOf(pulsing).shader()->get("u_OutlinePercent").x, 0, 1e-9);

    const auto* burning =
        makeSprite()->add<ShaderDestroyComp>([](ShaderDestroyComp& added) { added.setFloatFirst(5); });
    EXPECT_EQ(burning->getFloatFirst(), -0.5f);
}

class RenderShaderPixels : public test::DrawnWorld {
protected:
    static constexpr const char* kPicture = "res/icon/chest_3.png";

    RenderShaderPixels() : DrawnWorld({.mode = engine::DisplayMode::Offscreen}) {
        FrameAnimationLibrary::loadAnimations("sheets/interface.xml");
        world.layer().add<engine::Sprite>("res/bg/bg1.png")->setAnchor({0, 0});
    }

    // As a member it is constructed before the constructor body runs, so warnings from loading the
    // sheet and background are captured too.
    test::CapturedLog log;
};

TEST_F(RenderShaderPixels, EveryShaderBuildsAndChangesThePictureExceptTheDefault) {
    constexpr int kColumns = 9;
    for (int number = 0; number <= static_cast<int>(ShaderType::ColorizeYellow); ++number) {
        const auto type = static_cast<ShaderType>(number);
        const int row = number / kColumns;
        // Units stay in the scene and are laid out nine to a row: number 10 falls in row 1, column
        // 1, at (234, 260).
        const GameObjectPtr unit = makeSprite(kPicture, Vec3(90 + 144 * (number % kColumns), 520 - 260 * row, 0), true);
        // Taken anew in each round, after the unit is added, so that the shader is the only
        // difference from the next capture.
        const engine::Image plain = stage.capture();

        // This type is set on the sprite through the manager and adds no ShaderComp, so the
        // animate loop below finds nothing for it and the manager's update drives it.
        if (type == ShaderType::FlickeringOnceTime)
            ShaderUIManager::instance().setCurrentShader(&spriteOf(unit), type);
        else if (auto* shader = addShader(unit, type); type == ShaderType::Destroy)
            shader->setFloatFirst(0.4f);
        ShaderUIManager::instance().update(0.3f);
        for (ShaderComp* shader : unit->getComponents<ShaderComp>())
            shader->animate(0.25f);

        EXPECT_EQ(stage.capture().rgba == plain.rgba, type == ShaderType::Default) << "shader " << number;
    }
    test::saveScreenshot("shaders");
    EXPECT_EQ(log.warnings(), std::vector<std::string>());
}

TEST_F(RenderShaderPixels, TheSpotlightDimsAllButItsSpot) {
    const engine::Image plain = stage.capture();
    ShaderUIManager::instance().showFocus(200, 100, 0, nullptr, {300, 650});
    const engine::Image dimmed = stage.capture();
    // Both samples lie in one row, so the edge of the spot must fall between x 390 and 430.
    EXPECT_EQ(dimmed.at(390, 100), plain.at(390, 100));
    EXPECT_LT(dimmed.at(430, 100).b, plain.at(430, 100).b - 50);

    ShaderUIManager::instance().hideFocus();
    EXPECT_TRUE(stage.capture().rgba == plain.rgba);
}

TEST_F(RenderShaderPixels, AShockWaveBendsThePictureUntilItsTimeIsUp) {
    for (int place = 0; place < 12; ++place)
        makeSprite(kPicture, Vec3(120 + 100 * place, 375, 0), true);
    const engine::Image plain = stage.capture();

    ShaderPostEffectManager& effects = ShaderPostEffectManager::instance();
    // If creation fails, the test goes on without a wave and fails below, where the picture is
    // expected to be bent.
    if (const auto wave = PostProcess::create("shaders/generic.vsh", "shaders/shockwave.fsh", *scene, 1)) {
        world.layer().addChild(wave);
        wave->setDuration(0.75f);
        wave->setPositionFx({0.5f, 0.5f});
        wave->setNodeDraw(scene);
        effects.addPostProcess(wave);
    }
    effects.update(0.25f);
    const engine::Image bent = stage.capture();
    EXPECT_FALSE(bent.rgba == plain.rgba);
    // At 0.25 seconds the wave has not touched this corner, so the effect must not alter the whole
    // picture.
    EXPECT_EQ(bent.at(20, 20), plain.at(20, 20));

    // The updates now add up to 1 second, past the duration of 0.75. The picture must return
    // exactly, and the scene must be left with the world's layer as its single child.
    effects.update(0.75f);
    effects.update(0);
    step(2);
    EXPECT_TRUE(stage.capture().rgba == plain.rgba);
    EXPECT_EQ(scene->children().size(), 1u);
}

} // namespace
} // namespace ferrowick
