/*
 * Gives sprites a shader state of their own, plays the one-shot flicker and lays the focus shade
 * over the screen. A flicker begins in setCurrentShader and moves on only through update. The list
 * holds its state weakly, so it also ends early when the state's last owner lets go.
 */
#include "render/shaders/shader_ui_manager.h"

#include "engine/graphics/shader.h"
#include "engine/runtime/stage.h"

namespace ferrowick {
namespace {

constexpr float kFlickerSeconds = 2;
constexpr float kFlickerStart = 1;
constexpr float kFlickerSpeed = 2;

} // namespace

void ShaderUIManager::setCurrentShader(engine::Sprite* sprite, ShaderType type) {
    const ShaderStatePtr state = sprite ? ShaderManager::makeState(type) : nullptr;
    if (!state)
        return;
    ShaderManager::dress(*sprite, type, state);

    if (type == ShaderType::FlickeringOnceTime) {
        state->set("u_gtime", kFlickerStart);
        state->set("u_currentTime", kFlickerStart);
        state->set("u_color", Vec4(1));
        flickers_.push_back({state});
    }
}

void ShaderUIManager::update(float dt) {
    for (Flicker& flicker : flickers_) {
        flicker.elapsed += dt;
        // The uniform falls from 1 at 2 per second: it is 0 after half a second and -3 at the
        // two-second limit.
        if (const auto state = flicker.state.lock(); state && flicker.elapsed <= kFlickerSeconds)
            state->set("u_currentTime", kFlickerStart - kFlickerSpeed * flicker.elapsed);
    }
    std::erase_if(flickers_,
                  [](const Flicker& flicker) { return flicker.state.expired() || flicker.elapsed > kFlickerSeconds; });
}

void ShaderUIManager::showFocus(float width, float height, int z, engine::Node* parent, Vec2 centre) {
    const Vec2 window = engine::visibleSize().toVec2();
    const auto shade = engine::makeRef<engine::Sprite>("res/transparent_shader.png");
    shade->setScale(window);
    shade->setPosition(window / 2.f);
    (parent ? parent : engine::stage().scene())->addChild(shade, z);
    focus_ = shade;

    setCurrentShader(shade, ShaderType::Focus);
    if (const ShaderStatePtr& state = shade->shader()) {
        // The uniforms are shares of the window, and the extents are halved: a width of 200 in a
        // window 1000 wide gives 0.1. The centre's y is flipped, so 0 becomes 1.
        state->set("u_width", width / (2 * window.x));
        state->set("u_height", height / (2 * window.y));
        state->set("u_ratio", window);
        state->set("u_center1", Vec2(centre.x / window.x, 1 - centre.y / window.y));
    }
}

void ShaderUIManager::hideFocus() {
    if (focus_)
        focus_->removeFromParent();
    focus_.reset();
}

} // namespace ferrowick
