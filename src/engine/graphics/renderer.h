#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/draw_state.h"

namespace engine {

class ShaderState;
class Texture;

/// How a quad is filled. What it points to must live until the frame has been drawn.
struct Paint {
    /// Null gives a plain fill.
    const Texture* texture = nullptr;
    /// Multiplies the texture, as does the tint of the draw state.
    Color color = kWhite;
    bool additive = false;
    /// Null gives the ordinary sprite shader.
    const ShaderState* shader = nullptr;
};

/// Corners in the order bottom left, bottom right, top left, top right.
using QuadCorners = std::array<Vec2, 4>;

/// Collects the quads of one pass and packs them into as few draw calls as their order allows.
///
/// Quads appear by global z, then in the order given. Ordinary quads share a call even when they
/// differ in texture or blending, so interleaved units, bars and glyphs cost no more than sorted
/// ones; a new call starts for another clip, another shader state, or when the texture units run
/// out. Knows no GL: `Gpu` carries out the resulting list.
class Renderer {
public:
    static constexpr unsigned kDefaultCamera = 1;

    explicit Renderer(int textureUnits);

    /// Starts a pass that draws the nodes whose camera mask holds `cameraFlag`. Quads outside
    /// the `visible` area are dropped.
    void begin(Size visible, unsigned cameraFlag = kDefaultCamera);
    const DrawList& finish();

    unsigned cameraFlag() const { return cameraFlag_; }

    /// Fills `area` of the state's space with the part `uv` of the texture (see `Texture::uvOf`).
    /// A negative width or height of either mirrors the picture.
    void drawRect(const DrawState& state, const Paint& paint, const Rect& area, const Rect& uv = {0, 0, 1, 1});
    void drawQuad(const DrawState& state, const Paint& paint, const QuadCorners& corners, const QuadCorners& uvs);

    /// A value for `DrawState::clip`: the upright bounds of `area`, within the state's own clip.
    int addClip(const DrawState& state, const Rect& area);

private:
    /// What decides the draw call of one quad.
    struct Entry {
        const Texture* texture;
        const ShaderState* shader;
        float globalZ;
        int clip;
        bool singleTexture;
    };

    void sortByGlobalZ();
    /// Makes room for the entry's texture in `call` and returns its slot, if it can share the call.
    int join(DrawCall& call, const Entry& entry) const;

    int textureUnits_;
    unsigned cameraFlag_ = kDefaultCamera;
    float largeArea_ = 0;
    bool needsSort_ = false;
    std::vector<Entry> entries_;
    std::vector<Rect> clips_;
    DrawList list_;
};

} // namespace engine
