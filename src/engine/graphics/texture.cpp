#include "engine/graphics/texture.h"

#include <algorithm>
#include <chrono>

#include <GLES2/gl2.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"

namespace engine {
namespace {

/// Smaller pictures decode in less time than it takes to notice, and are not worth a thread.
constexpr int kPixelsWorthAThread = 256 * 256;

NameMap<TexturePtr> cache;
std::vector<TexturePtr> awaitingUpload;

bool decodesInBackground(int width, int height) { return isGlAvailable() && width * height >= kPixelsWorthAThread; }

constexpr int kCoverageChannels = 2;

GLenum glFormatOf(Texture::Format format) { return format == Texture::Format::Coverage ? GL_LUMINANCE_ALPHA : GL_RGBA; }

int channelsOf(Texture::Format format) {
    return format == Texture::Format::Coverage ? kCoverageChannels : Image::kChannels;
}

} // namespace

Texture::Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {}

Texture::Texture(std::string path, int width, int height) : path_(std::move(path)), width_(width), height_(height) {
    if (decodesInBackground(width, height))
        decoding_ = std::async(std::launch::async, decodePng, path_);
}

Rect Texture::uvOf(const Rect& pixels) const {
    const Size whole = size();
    return {pixels.origin.x / whole.width, pixels.origin.y / whole.height, pixels.size.width / whole.width,
            pixels.size.height / whole.height};
}

void Texture::write(int x, int y, int width, int height, std::span<const std::uint8_t> rgba) {
    if (!isGlAvailable())
        return;
    glBindTexture(GL_TEXTURE_2D, glName());
    // Rows of two-byte pixels need not start on four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormatOf(format_), GL_UNSIGNED_BYTE, rgba.data());
}

unsigned Texture::glName() const {
    if (gl_)
        return gl_.name();

    Image image;
    if (!path_.empty()) {
        image = decoding_.valid() ? decoding_.get() : decodePng(path_);
        if (image.empty())
            warn("cannot decode the picture {}", path_);
    }
    if (image.width != width_ || image.height != height_)
        image.rgba.assign(static_cast<std::size_t>(width_) * height_ * channelsOf(format_), 0);

    GLuint name = 0;
    glGenTextures(1, &name);
    gl_ = GlObject(name, [](GLuint doomed) { glDeleteTextures(1, &doomed); });
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = glFormatOf(format_);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    return name;
}

bool Texture::isDecoding() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

TexturePtr loadTexture(std::string_view name) {
    if (name.empty())
        return nullptr;
    return findOrLoad(cache, name, [name]() -> TexturePtr {
        const std::string path = files::assetPath(name);
        const auto size = readPngSize(path);
        if (!size) {
            warn("cannot read the picture {}", name);
            return nullptr;
        }
        auto texture = std::make_shared<Texture>(path, size->width, size->height);
        if (decodesInBackground(size->width, size->height))
            awaitingUpload.push_back(texture);
        return texture;
    });
}

void uploadDecodedTexture() {
    const auto decoded = std::ranges::find_if_not(awaitingUpload, &Texture::isDecoding);
    if (decoded == awaitingUpload.end())
        return;
    (*decoded)->glName();
    awaitingUpload.erase(decoded);
}

void clearTextures() {
    awaitingUpload.clear();
    cache.clear();
}

} // namespace engine
