#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class ShaderState;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 uv;
    /// Premultiplied; an alpha of 0 with colour left in makes the quad additive.
    std::array<std::uint8_t, 4> color;
    /// Which of the draw call's textures to sample.
    float slot;
};

using Quad = std::array<Vertex, 4>;

/// A run of quads that one GL call draws.
struct DrawCall {
    static constexpr int kMaxTextures = 16;
    /// As many as 16-bit indices can address.
    static constexpr int kMaxQuads = 16384;

    int firstQuad = 0;
    int quadCount = 0;
    const ShaderState* shader = nullptr;
    std::optional<Rect> clip;
    int textureCount = 0;
    /// A null entry stands for plain white.
    std::array<const Texture*, kMaxTextures> textures{};
};

/// One finished pass, in design units from the bottom left of the visible area.
struct DrawList {
    Size visible;
    std::vector<Quad> quads;
    std::vector<DrawCall> calls;
};

} // namespace engine
