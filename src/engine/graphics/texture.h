#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/graphics/gl_object.h"
#include "engine/graphics/image.h"

namespace engine {

/// A picture for drawing, with premultiplied alpha. Its size is known from the start, while its
/// pixels reach the graphics card only when first needed; a headless run never decodes any.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// How the pixels are stored. A coverage pixel is two bytes, grey and opacity, and samples as white of that
    /// opacity when both are equal: half the memory of RGBA for pictures that take their colour from the tint.
    /// A picture read from a PNG file without transparency is kept in 16-bit 5-6-5 colour.
    enum class Format { Rgba, Coverage };
    /// When the pixels of a file are decoded: on a worker thread from the start, ready for their first use, or only
    /// once something is about to show them, for a picture that is seldom shown and not worth its memory until then.
    /// Such a picture also gives its pixels back when it has not been drawn for `kFramesKeptUndrawn` frames.
    enum class Decoding { Ahead, WhenShown };
    /// Ten seconds at sixty frames a second: long enough to outlast a screen that covers the picture for a moment.
    static constexpr int kFramesKeptUndrawn = 600;

    /// A transparent texture, to be filled by `write` or by a render target.
    Texture(int width, int height, Format format = Format::Rgba);
    /// The PNG file at `path`, which measures `width` by `height`. Use `loadTexture` instead.
    Texture(std::string path, int width, int height, Decoding decoding = Decoding::Ahead);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// Turns a rectangle of pixels, counted from the top left, into texture coordinates.
    Rect uvOf(const Rect& pixels) const;

    /// Replaces a block of pixels (top left at `x`, `y`) by rows of premultiplied RGBA, or of grey and opacity
    /// pairs for a coverage texture. Does nothing in a headless run.
    void write(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);

    /// The GL name, after uploading the pixels if that is still to do. Needs a GL context.
    unsigned glName() const;

    /// True while a worker thread is busy with the pixels, so that `glName` would have to wait.
    bool isDecoding() const;
    /// True once the pixels are on the graphics card.
    bool isUploaded() const { return static_cast<bool>(gl_); }

    /// For a picture decoded when shown: starts decoding it on a worker thread, unless its pixels are on the card or
    /// on their way, so that the draw that is coming finds them ready, or waits only for what is left.
    void prepare();

private:
    friend void releaseUndrawnTextures();

    std::string path_;
    int width_;
    int height_;
    Format format_ = Format::Rgba;
    bool whenShown_ = false;
    mutable std::future<Image> decoding_;
    mutable GlObject gl_;
    /// The drawn frame in which `glName` was last asked for.
    mutable std::int64_t lastUse_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The texture of a PNG asset, shared by all that hold it at once; null, with one log line, when it cannot be read.
/// `decoding` counts only for the first to load it.
TexturePtr loadTexture(std::string_view name, Texture::Decoding decoding = Texture::Decoding::Ahead);

/// Uploads one texture that has finished decoding, so that its first use causes no hitch.
void uploadDecodedTexture();

/// Ends a drawn frame: a picture decoded when shown that no frame has drawn for `Texture::kFramesKeptUndrawn` gives
/// its pixels back, and decodes them again when it is next prepared or drawn.
void releaseUndrawnTextures();

void clearTextures();

} // namespace engine
