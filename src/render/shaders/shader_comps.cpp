/*
 * Drives the shader programs on an object's sprite. Selecting a type builds a fresh uniform state,
 * puts it on the sprite if there is one, and writes the starting values; `animate` then moves the
 * uniforms that change with time. `ShaderComp` switches between looks, while `ShaderDestroyComp`
 * runs the burning one alone, and both use the state and destroy steps of `SpriteShader`. Uniforms
 * can be written only once a state exists, which is why the setters and `animate` test for it.
 */
#include "render/shaders/shader_comps.h"

#include <cmath>

#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/graphics/shader.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "render/size_comp.h"

namespace ferrowick {
namespace {

constexpr float kOutlineWidth = 0.25f;
constexpr float kPulseStrength = 0.0015f;
constexpr Vec4 kYellow{1, 1, 0, 1};
constexpr Vec4 kCyan{0, 1, 1, 1};
constexpr float kFullTurn = 360;

// Nothing burns until the progress reaches 0, so the two starts are delays.
constexpr float kLateDestroyStart = -1;
// At the default velocity of 1 this delays the burning by half a second, against a full second for
// the late start.
constexpr float kEarlyDestroyStart = -0.5f;
constexpr float kDestroyEnd = 1.1f;
// Stands in for the height of an object that has no `SizeComp`.
constexpr float kUsualHeight = 100;

engine::Sprite* spriteOf(const GameObject* object) {
    const auto* render = object ? object->get<RenderComp>() : nullptr;
    return render ? render->getSprite() : nullptr;
}

} // namespace

bool SpriteShader::refreshShader(ShaderType type, const GameObject* object) {
    ShaderStatePtr state = ShaderManager::makeState(type);
    if (!state)
        return false;
    ProgramState_ = std::move(state);
    if (engine::Sprite* sprite = spriteOf(object))
        ShaderManager::dress(*sprite, type, ProgramState_);
    return true;
}

void SpriteShader::startDestroying(float progress) {
    FloatFirst_ = progress;
    ProgramState_->set("viewSizeInPixel", engine::visibleSize().toVec2());
}

void SpriteShader::stepDestroying(const GameObject& object, float dt) {
    // The last step is not cut back to the end, so the progress may rest a little above it: 1.09
    // with a step of 0.05 stays at 1.14.
    if (FloatFirst_ < kDestroyEnd)
        FloatFirst_ += Velocity_ * dt;

    const Vec2 window = engine::visibleSize().toVec2();
    const auto* transform = object.get<TransformComp>();
    const auto* size = object.get<SizeComp>();
    ProgramState_->set("time", FloatFirst_);
    // Position and height go to the shader as shares of the window: x 480 in a window 960 wide
    // gives 0.5.
    ProgramState_->set("positionFx", transform ? transform->getRenderedPosition() / window : Vec2(0));
    ProgramState_->set("height", (size ? size->getSize().y : kUsualHeight) / window.y);
}

bool ShaderComp::onAttach(const GameObjectPtr& /*object*/) {
    // Selects the stored type again now that there is an object whose sprite can take it. `None`
    // has no program, so it leaves the sprite as it is, and attaching succeeds all the same.
    setCurrentShader(CurrentShader_);
    return true;
}

void ShaderComp::setCurrentShader(ShaderType type) {
    // Stored before the starting values are written, because `setFloatFirst` and `setColor` choose
    // their uniform by it.
    CurrentShader_ = type;
    if (!refreshShader(type, getGameObject().get()))
        return;

    if (type == ShaderType::Outline) {
        startOutline(kOutlineWidth, kYellow);
    } else if (type == ShaderType::OutlineDynamic) {
        startOutline(kPulseStrength, kCyan);
    } else if (type == ShaderType::Destroy) {
        // Resets just the stored colour, as `setColor` writes a uniform for the two outline types
        // alone.
        setColor(Vec4(1));
        startDestroying(kLateDestroyStart);
    }
}

void ShaderComp::setCurrentShader(std::string_view name) {
    if (const auto type = ShaderManager::findType(name))
        setCurrentShader(*type);
}

void ShaderComp::setFloatFirst(float value) {
    if (!ProgramState_)
        return;
    FloatFirst_ = value;
    if (CurrentShader_ == ShaderType::Outline)
        ProgramState_->set("u_OutlineWidth", value);
    else if (CurrentShader_ == ShaderType::OutlineDynamic)
        ProgramState_->set("u_OutlinePercent", value);
}

void ShaderComp::animate(float dt) {
    if (!ProgramState_)
        return;
    if (CurrentShader_ == ShaderType::OutlineDynamic && Velocity_ > 0) {
        // With a `Velocity_` of 2, a step of 0.5 seconds adds 90 degrees. The absolute sine below
        // peaks at 90 and at 270, so one turn holds two pulses.
        Angle_ += dt * kFullTurn / Velocity_;
        if (Angle_ > kFullTurn)
            Angle_ -= kFullTurn;
        ProgramState_->set("u_OutlinePercent", std::abs(std::sin(glm::radians(Angle_))) * FloatFirst_);
    } else if (CurrentShader_ == ShaderType::Destroy) {
        stepDestroying(*getGameObject(), dt);
    }
}

void ShaderComp::startOutline(float strength, Vec4 color) {
    if (const engine::Sprite* sprite = spriteOf(getGameObject().get()))
        ProgramState_->set("u_TextureSize", sprite->contentSize().toVec2());
    // A pulsing outline keeps this fixed width, while its strength goes to the percent uniform.
    // For a plain outline the next call writes the width again.
    ProgramState_->set("u_OutlineWidth", kOutlineWidth);
    setFloatFirst(strength);
    setColor(color);
}

void ShaderComp::setColor(Vec4 color) {
    if (!ProgramState_)
        return;
    // The colour is kept in halves, so yellow (1, 1, 0, 1) becomes (1, 1) and (0, 1). A setter of
    // one half passes the stored other half along.
    VecTwoFirst_ = {color.r, color.g};
    VecTwoSecond_ = {color.b, color.a};
    if (CurrentShader_ == ShaderType::Outline || CurrentShader_ == ShaderType::OutlineDynamic)
        ProgramState_->set("u_OutlineColor", color);
}

bool ShaderDestroyComp::onAttach(const GameObjectPtr& object) {
    if (refreshShader(ShaderType::Destroy, object.get()))
        startDestroying(kEarlyDestroyStart);
    return true;
}

void ShaderDestroyComp::setFloatFirst(float progress) {
    // The shader sees the new progress at the next `animate`, after that call has added its own
    // step.
    if (ProgramState_)
        FloatFirst_ = progress;
}

void ShaderDestroyComp::animate(float dt) {
    if (ProgramState_)
        stepDestroying(*getGameObject(), dt);
}

} // namespace ferrowick
