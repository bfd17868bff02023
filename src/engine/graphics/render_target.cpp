/*
 * Makes a texture and, on demand, the framebuffer that draws into it.
 */
#include "engine/graphics/render_target.h"

#include <GLES2/gl2.h>

namespace engine {

RenderTarget::RenderTarget(Size size)
    : texture_(std::make_shared<Texture>(static_cast<int>(size.width), static_cast<int>(size.height))) {}

unsigned RenderTarget::framebuffer() {
    // Also true after the context was lost, when the old name reads as 0. Making a framebuffer
    // leaves it bound.
    if (!framebuffer_) {
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        framebuffer_ = GlObject(name, [](GLuint doomed) { glDeleteFramebuffers(1, &doomed); });
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    }
    return framebuffer_.name();
}

} // namespace engine
