/*
 * Replays a finished draw list as OpenGL ES 2 calls. The constructor leaves the vertex and index
 * buffers bound, and draw relies on those bindings when it uploads quads and points attributes at
 * them. Call begin before draw or read: it binds the framebuffer and keeps the viewport that
 * places clips and picks the pixels to read. Sprite programs are built on first need and kept by
 * sampler count.
 */
#include "engine/graphics/gpu.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace engine {
namespace {

// Two triangles that share the edge between corners 1 and 2; the corners come as bottom left,
// bottom right, top left, top right.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

constexpr const char* kSpriteVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_slot;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_slot;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_slot = a_slot;
})";

// A template for fmt: the doubled braces come out single, the first gap takes the number of
// samplers and the second the code from sampleAmong.
constexpr const char* kSpriteFragmentShader = R"(
uniform sampler2D u_textures[{}];
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_slot;
void main() {{
    vec4 texel;
    {}
    gl_FragColor = texel * v_color;
}})";

/// GLSL ES 1.00 indexes samplers only by constants, so the slot is found by halving.
std::string sampleAmong(unsigned first, unsigned count) {
    if (count == 1)
        return fmt::format("texel = texture2D(u_textures[{}], v_texCoord);", first);
    // For slots 0 to 3 the first test is v_slot < 1.5, then each side halves again. Limits midway
    // between whole numbers tolerate small errors from interpolating the slot. The count must be
    // at least 1, or the recursion would not end.
    const unsigned half = count / 2;
    return fmt::format("if (v_slot < {}.5) {{ {} }} else {{ {} }}", first + half - 1, sampleAmong(first, half),
                       sampleAmong(first + half, count - half));
}

// Leaves the new buffer bound to `target`, which the later glBufferData calls depend on.
GlObject makeBuffer(GLenum target) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    glBindBuffer(target, name);
    return {name, [](GLuint doomed) { glDeleteBuffers(1, &doomed); }};
}

/// ES 2 has no base vertex, so each call points the attributes at its own first quad.
void pointAttributesAt(int quad) {
    const auto point = [quad](VertexAttribute attribute, GLint size, GLenum type, std::size_t offset) {
        const auto index = static_cast<GLuint>(attribute);
        glEnableVertexAttribArray(index);
        // Bytes are normalized, so a colour of 255 reaches the shader as 1.0. The last argument is
        // a byte offset into the bound vertex buffer, not an address.
        glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(quad * sizeof(Quad) + offset));
    };
    point(VertexAttribute::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    point(VertexAttribute::TexCoord, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(VertexAttribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(VertexAttribute::Slot, 1, GL_FLOAT, offsetof(Vertex, slot));
}

} // namespace

Gpu::Gpu() : vertices_(makeBuffer(GL_ARRAY_BUFFER)), indices_(makeBuffer(GL_ELEMENT_ARRAY_BUFFER)) {
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &textureUnits_);

    std::vector<GLushort> indices(DrawCall::kMaxQuads * kQuadIndices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Index 8 belongs to quad 1, whose vertices start at 4, and has pattern entry 2, so it
        // becomes 6. The last quad ends at 16383 * 4 + 3 = 65535, the largest value a GLushort
        // holds.
        const std::size_t firstVertex = i / kQuadIndices.size() * std::tuple_size_v<Quad>;
        indices[i] = static_cast<GLushort>(firstVertex + kQuadIndices[i % kQuadIndices.size()]);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);

    constexpr std::array<std::uint8_t, Image::kChannels> kWhitePixel{255, 255, 255, 255};
    white_.write(0, 0, 1, 1, kWhitePixel);
    glEnable(GL_BLEND);
    // Expects premultiplied colour. A source alpha of 0 keeps all of what lies behind, so the
    // colour is simply added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool Gpu::isSoftware() const {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Gpu::begin(unsigned framebuffer, const Viewport& viewport, float clearAlpha) {
    viewport_ = viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // glClear obeys the scissor, which an earlier clipped call may have left on, but ignores the
    // viewport.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::draw(const DrawList& list) {
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.quads) * sizeof(Quad), list.quads.data(), GL_STREAM_DRAW);
    const ShaderProgram* inUse = nullptr;
    for (const DrawCall& call : list.calls) {
        // A call without a program is skipped; the others are unaffected, since each names its own
        // first quad.
        const ShaderProgram* program = call.shader ? call.shader->program().get() : spriteProgram(call.textureCount);
        if (!program)
            continue;
        // The first call of every list gets here with inUse null, so the projection is set anew
        // for this list's visible size.
        if (std::exchange(inUse, program) != program)
            program->use(list.visible);

        for (int slot = 0; slot < call.textureCount; ++slot) {
            const Texture& texture = call.textures[slot] ? *call.textures[slot] : white_;
            glActiveTexture(GL_TEXTURE0 + slot);
            glBindTexture(GL_TEXTURE_2D, texture.glName());
            if (call.shader)
                program->apply(*call.shader, texture.size());
        }
        setClip(list, call);
        pointAttributesAt(call.firstQuad);
        glDrawElements(GL_TRIANGLES, call.quadCount * static_cast<GLsizei>(kQuadIndices.size()), GL_UNSIGNED_SHORT,
                       nullptr);
    }
}

void Gpu::submit() const { glFlush(); }

const ShaderProgram* Gpu::spriteProgram(int textureCount) {
    // Rounding up lets counts share a program: 3 and 4 textures both use the one with 4 samplers,
    // where the units allow it.
    const auto samplers = std::min<unsigned>(std::bit_ceil<unsigned>(textureCount), textureUnits_);
    // A null result stays in the map too, so each sampler count is built at most once.
    const auto [entry, isNew] = spritePrograms_.try_emplace(samplers);
    if (isNew)
        entry->second = ShaderProgram::build("for sprites", kSpriteVertexShader,
                                             fmt::format(kSpriteFragmentShader, samplers, sampleAmong(0, samplers)));
    return entry->second.get();
}

void Gpu::setClip(const DrawList& list, const DrawCall& call) const {
    if (!call.clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Edges are rounded rather than widths, so clips that share an edge meet at the same pixel.
    // With 480 units across 960 pixels, 100.3 becomes 200.6 and then 201. Clamping cuts off what
    // lies outside the visible area.
    const auto toPixels = [](float units, float allUnits, int allPixels) {
        return static_cast<GLint>(
            std::lround(std::clamp(units / allUnits, 0.0f, 1.0f) * static_cast<float>(allPixels)));
    };
    const GLint left = toPixels(call.clip->origin.x, list.visible.width, viewport_.width);
    const GLint right = toPixels(call.clip->maxX(), list.visible.width, viewport_.width);
    const GLint bottom = toPixels(call.clip->origin.y, list.visible.height, viewport_.height);
    const GLint top = toPixels(call.clip->maxY(), list.visible.height, viewport_.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport_.x + left, viewport_.y + bottom, right - left, top - bottom);
}

Image Gpu::read() const {
    Image image{viewport_.width, viewport_.height, {}};
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{image.width} * Image::kChannels;
    image.rgba.resize(rowBytes * image.height);
    glReadPixels(viewport_.x, viewport_.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL delivers the bottom row first.
    for (int y = 0; y < image.height / 2; ++y) {
        // Each row trades places with its mirror image: of 5 rows, 0 swaps with 4 and 1 with 3,
        // while row 2 stays.
        const auto row = image.rgba.begin() + y * rowBytes;
        std::swap_ranges(row, row + rowBytes, image.rgba.end() - (y + 1) * rowBytes);
    }
    return image;
}

} // namespace engine
