/*
 * Reads and writes PNG files through SDL_image and converts them to tightly packed RGBA rows. The
 * size check works on raw bytes of the file and needs no codec, while decoding and saving first
 * make sure that the codec is set up. Decoding reports failure as an empty image, which saving in
 * turn refuses.
 */
#include "engine/graphics/image.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <mutex>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The signature, then the length and name of the chunk that always comes first.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
/// The name and checksum of the chunk that always comes last.
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";
constexpr Uint32 kMaxSide = 16384;

/// SDL_image counts its users without a lock, so it is set up once, before any thread decodes.
void preparePngCodec() {
    // Threads that arrive during the setup wait here until it has finished.
    static std::once_flag prepared;
    std::call_once(prepared, [] { IMG_Init(IMG_INIT_PNG); });
}

} // namespace

Color Image::at(int x, int y) const {
    // Only the position in the whole buffer is checked, so `x` must be below `width`: a larger one
    // lands in a later row.
    const std::uint8_t* pixel = &rgba.at(static_cast<std::size_t>(y * width + x) * kChannels);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Image::savePng(const std::string& path) const {
    if (empty())
        return false;
    preparePngCodec();
    // The surface borrows the pixels without copying them, so `rgba` must stay unchanged until it
    // is saved. SDL asks for a mutable pointer, hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 0,
                                                             width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::optional<PixelSize> readPngSize(const std::string& path) {
    // Laid out like the file: 16 bytes of start, then two 4-byte numbers, with no padding between,
    // so one read fills it.
    struct {
        std::array<char, kPngStart.size()> start;
        Uint32 width;
        Uint32 height;
    } header{};
    std::array<char, kPngEnd.size()> end{};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    file.seekg(-std::ssize(end), std::ios::end).read(end.data(), std::ssize(end));
    // A failed open, read or seek leaves the stream failed, so this one test covers them all,
    // including a file too short for either end.
    if (!file || !std::ranges::equal(header.start, kPngStart) || !std::ranges::equal(end, kPngEnd))
        return std::nullopt;
    // PNG stores numbers with the high byte first: bytes 0, 0, 1, 0 mean 256.
    const Uint32 width = SDL_SwapBE32(header.width);
    const Uint32 height = SDL_SwapBE32(header.height);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

Image decodePng(const std::string& path) {
    preparePngCodec();
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    // A palette may give its entries opacity, so only true colour without alpha or colour key counts.
    const bool opaque = surface && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format) &&
                        !SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && !SDL_HasColorKey(surface.get());
    // Opacity has to be judged before this step, because RGBA32 has an alpha channel whatever the
    // file had.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};

    Image image{surface->w, surface->h, {}, opaque};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * Image::kChannels;
    image.rgba.resize(rowBytes * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Surface rows may be padded, so the source advances by pitch and the packed copy by
        // rowBytes.
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint8_t* to = &image.rgba[y * rowBytes];
        for (const std::uint8_t* end = from + rowBytes; from != end; from += Image::kChannels, to += Image::kChannels) {
            const int alpha = from[3];
            // The resize has already zeroed the output, so a fully transparent pixel stays 0 in
            // every channel.
            if (alpha == SDL_ALPHA_TRANSPARENT)
                continue;
            // Adding half the divisor rounds to nearest: 101 at alpha 128 is 50.7 and becomes 51,
            // where plain division would give 50.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] =
                    static_cast<std::uint8_t>((from[channel] * alpha + SDL_ALPHA_OPAQUE / 2) / SDL_ALPHA_OPAQUE);
            to[3] = from[3];
        }
    }
    return image;
}

} // namespace engine
