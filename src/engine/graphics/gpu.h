#pragma once

#include <map>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl_object.h"
#include "engine/graphics/image.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace engine {

/// A rectangle of a framebuffer, in pixels from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Carries out draw lists with OpenGL ES 2. It exists only while a GL context is current.
class Gpu {
public:
    static constexpr unsigned kWindowFramebuffer = 0;

    Gpu();

    int textureUnits() const { return textureUnits_; }
    /// True when the processor stands in for a graphics card.
    bool isSoftware() const;

    /// Clears all of a framebuffer, and maps the visible area of what follows onto `viewport`.
    void begin(unsigned framebuffer, const Viewport& viewport, float clearAlpha);
    void draw(const DrawList& list);
    /// Hands the frame's commands to the driver. Swapping buffers does this too, but a frame that is only drawn,
    /// as offscreen and for pictures, would otherwise queue them, and the memory they hold, without end.
    void submit() const;
    /// The pixels drawn since `begin`.
    Image read() const;

private:
    const ShaderProgram* spriteProgram(int textureCount);
    void setClip(const DrawList& list, const DrawCall& call) const;

    int textureUnits_ = 0;
    Viewport viewport_;
    GlObject vertices_;
    GlObject indices_;
    Texture white_{1, 1};
    /// By the number of textures that each chooses from.
    std::map<unsigned, ShaderProgramPtr> spritePrograms_;
};

} // namespace engine
