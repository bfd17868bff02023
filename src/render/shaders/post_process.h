#pragma once

#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "core/property.h"
#include "core/singleton.h"
#include "engine/graphics/render_target.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "render/shaders/shader_manager.h"

namespace ferrowick {

/// Draws a node into a picture as large as the screen, and shows that picture through a shader.
///
/// The layer itself shows nothing: its creator adds it somewhere, which decides how long it lives. The picture is
/// a separate sprite, which goes when the layer does.
class PostProcess final : public engine::Layer {
public:
    /// The picture becomes a child of `parent`. Null when the shaders do not build.
    static engine::Ref<PostProcess> create(std::string_view vertexFile, std::string_view fragmentFile,
                                           engine::Node& parent, int z);

    PostProcess(ShaderStatePtr state, engine::Node& parent, int z);
    ~PostProcess() override;

    PROPERTY(float, TotalTime);
    /// Seconds left.
    PROPERTY(float, Duration);
    PROPERTY(engine::WeakRef<engine::Node>, NodeDraw);

    /// Where the effect is, in shares of the screen.
    void setPositionFx(Vec2 position);

    void update(float dt) override;
    /// Draws `node` into the picture.
    void draw(engine::Node& node);
    using engine::Layer::draw;

private:
    engine::RenderTarget target_;
    engine::Ref<engine::Sprite> output_;
};

/// Runs the post-processes, in the order of their addition, until their time is up or they leave the scene.
class ShaderPostEffectManager : public Singleton<ShaderPostEffectManager> {
public:
    void addPostProcess(PostProcess* effect) { effects_.emplace_back(effect); }
    /// Takes a listed one off its parent too.
    void removePostProcess(PostProcess* effect);
    void update(float dt);

private:
    std::vector<engine::WeakRef<PostProcess>> effects_;
};

} // namespace ferrowick
