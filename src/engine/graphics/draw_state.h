#pragma once

#include "engine/graphics/affine.h"

namespace engine {

/// What a node inherits from its ancestors while the tree is drawn.
struct DrawState {
    static constexpr int kNoClip = -1;

    Affine toWorld;
    /// Red, green, blue and opacity, each 0 to 1; multiplies everything drawn with this state.
    Vec4 tint{1, 1, 1, 1};
    float globalZ = 0;
    /// A clipping rectangle made by `Renderer::addClip`.
    int clip = kNoClip;
};

} // namespace engine
