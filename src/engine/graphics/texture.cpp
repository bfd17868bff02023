#include "engine/graphics/texture.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

#include <GLES2/gl2.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"

namespace engine {
namespace {

/// Smaller pictures decode in less time than it takes to notice, and are not worth a thread.
constexpr int kPixelsWorthAThread = 256 * 256;

/// Textures live as long as something draws from them: a sheet's as long as its frames, which stay
/// cached, and a picture of its own until the last sprite that shows it is gone.
NameMap<std::weak_ptr<Texture>> cache;
/// Pictures that could not be read, by name, and those that could not be decoded, by path: each is reported
/// once, however often it is shown again, and a missing one is not looked for again.
using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;
NameSet unreadable;
NameSet undecodable;
std::vector<std::weak_ptr<Texture>> awaitingUpload;
/// The pictures decoded when shown, which are watched for when they were last drawn.
std::vector<std::weak_ptr<Texture>> shownOnly;
std::int64_t framesDrawn = 0;

bool decodesInBackground(int width, int height) { return isGlAvailable() && width * height >= kPixelsWorthAThread; }

constexpr int kCoverageChannels = 2;

GLenum glFormatOf(Texture::Format format) { return format == Texture::Format::Coverage ? GL_LUMINANCE_ALPHA : GL_RGBA; }

int channelsOf(Texture::Format format) {
    return format == Texture::Format::Coverage ? kCoverageChannels : Image::kChannels;
}

/// An opaque picture in 16 bits: red and blue keep their top five bits, green its top six. The content build dithers
/// such pictures to exactly these levels, so nothing is lost here and half the memory of RGBA is saved.
std::vector<std::uint16_t> toRgb565(const Image& image) {
    std::vector<std::uint16_t> packed(image.rgba.size() / Image::kChannels);
    for (std::size_t pixel = 0; pixel < packed.size(); ++pixel) {
        const std::uint8_t* rgba = &image.rgba[pixel * Image::kChannels];
        packed[pixel] = static_cast<std::uint16_t>((rgba[0] >> 3) << 11 | (rgba[1] >> 2) << 5 | rgba[2] >> 3);
    }
    return packed;
}

} // namespace

Texture::Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {}

Texture::Texture(std::string path, int width, int height, Decoding decoding)
    : path_(std::move(path)), width_(width), height_(height), whenShown_(decoding == Decoding::WhenShown) {
    if (!whenShown_ && decodesInBackground(width, height))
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
    lastUse_ = framesDrawn;
    if (gl_)
        return gl_.name();

    Image image;
    if (!path_.empty()) {
        image = decoding_.valid() ? decoding_.get() : decodePng(path_);
        if (image.empty() && undecodable.insert(path_).second)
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
    if (image.opaque) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width_, height_, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                     toRgb565(image).data());
        return name;
    }
    const GLenum format = glFormatOf(format_);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    return name;
}

bool Texture::isDecoding() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void Texture::prepare() {
    if (!whenShown_ || gl_ || decoding_.valid() || !decodesInBackground(width_, height_))
        return;
    decoding_ = std::async(std::launch::async, decodePng, path_);
    // Counted as a use, so that the pixels wait for the draw that they were decoded for.
    lastUse_ = framesDrawn;
    awaitingUpload.push_back(weak_from_this());
}

TexturePtr loadTexture(std::string_view name, Texture::Decoding decoding) {
    if (name.empty() || unreadable.contains(name))
        return nullptr;
    return findLiveOrLoad(cache, name, [name, decoding]() -> TexturePtr {
        const std::string path = files::assetPath(name);
        const auto size = readPngSize(path);
        if (!size) {
            warn("cannot read the picture {}", name);
            unreadable.emplace(name);
            return nullptr;
        }
        auto texture = std::make_shared<Texture>(path, size->width, size->height, decoding);
        if (decoding == Texture::Decoding::WhenShown)
            shownOnly.push_back(texture);
        else if (decodesInBackground(size->width, size->height))
            awaitingUpload.push_back(texture);
        return texture;
    });
}

void uploadDecodedTexture() {
    // A picture that nobody holds any more is dropped, pixels and all, without an upload.
    std::erase_if(awaitingUpload, [](const std::weak_ptr<Texture>& texture) { return texture.expired(); });
    const auto decoded = std::ranges::find_if_not(
        awaitingUpload, [](const std::weak_ptr<Texture>& texture) { return texture.lock()->isDecoding(); });
    if (decoded == awaitingUpload.end())
        return;
    decoded->lock()->glName();
    awaitingUpload.erase(decoded);
}

void releaseUndrawnTextures() {
    ++framesDrawn;
    std::erase_if(shownOnly, [](const std::weak_ptr<Texture>& texture) { return texture.expired(); });
    for (const std::weak_ptr<Texture>& held : shownOnly) {
        const TexturePtr texture = held.lock();
        const bool holdsPixels = texture->gl_ || texture->decoding_.valid();
        if (!holdsPixels || framesDrawn - texture->lastUse_ <= Texture::kFramesKeptUndrawn)
            continue;
        // Pixels decoded for a draw that never came go too, long finished by now.
        std::erase_if(awaitingUpload, [&](const std::weak_ptr<Texture>& waiting) { return waiting.lock() == texture; });
        texture->decoding_ = {};
        texture->gl_ = {};
    }
}

void clearTextures() {
    awaitingUpload.clear();
    shownOnly.clear();
    cache.clear();
    unreadable.clear();
    undecodable.clear();
}

} // namespace engine
