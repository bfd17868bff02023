#pragma once

#include "engine/graphics/gl_object.h"
#include "engine/graphics/texture.h"

namespace engine {

/// A texture to draw into with `Stage::drawInto`. Its rows run bottom up, so a sprite that shows it
/// is flipped vertically, and its texture coordinates are then shares of the screen with y up.
class RenderTarget {
public:
    /// One pixel for each design unit of `size`, cut to whole numbers.
    explicit RenderTarget(Size size);

    const TexturePtr& texture() const { return texture_; }
    /// The GL name of the framebuffer, made on first use. Needs a GL context.
    unsigned framebuffer();

private:
    TexturePtr texture_;
    GlObject framebuffer_;
};

} // namespace engine
