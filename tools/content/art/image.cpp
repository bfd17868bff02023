/*
 * Holds the pixel work around cairo and libpng: trimming pictures, drawing them on one another and
 * encoding them. Images keep cairo's premultiplied words throughout, and only the encoders convert
 * them, to straight alpha or to dithered RGB. Cairo surfaces are laid directly over an image's
 * pixels, so no copy is made for drawing.
 */
#include "content/art/image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ferrowick::content {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaShift = 24;
constexpr std::uint32_t kOpaque = 0xFF;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Cairo has no read-only surfaces; one that serves as a source is never written.
Surface surfaceOver(const Image& image) {
    // The surface borrows the pixels, so the vector must not be resized or destroyed while cairo
    // uses it.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                image.width * kBytesPerPixel),
            cairo_surface_destroy};
}

// Undoes the premultiplication, rounding to nearest: alpha 128 with a channel of 64 gives (64 *
// 255 + 64) / 128 = 128. A clear pixel returns early, as its alpha would be a divisor of zero.
std::uint32_t straightened(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> kAlphaShift;
    if (alpha == 0 || alpha == kOpaque)
        return pixel;
    std::uint32_t result = alpha << kAlphaShift;
    for (const int shift : {0, 8, 16})
        result |= std::min(kOpaque, (((pixel >> shift) & kOpaque) * kOpaque + alpha / 2) / alpha) << shift;
    return result;
}

/// Thresholds of an ordered dither, in sixteenths of a level.
constexpr std::array<std::array<int, 4>, 4> kBayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
constexpr int kBayerSteps = 16;

/// One channel brought to a level of `bits` bits, its bits then repeated to fill the byte, so that dropping the low
/// bits gives the level back.
std::uint8_t dithered(std::uint32_t value, int bits, int threshold) {
    constexpr int kByteBits = 8;
    constexpr int kFull = kOpaque;
    const int top = (1 << bits) - 1;
    // With 5 bits, 100 lies at level 12.16: thresholds 14 and 15 lift it to 13, the other fourteen
    // give 12. Black and full values stay the same at each threshold, so they get no pattern.
    const int level =
        std::min(top, (static_cast<int>(value) * top * kBayerSteps + threshold * kFull) / (kFull * kBayerSteps));
    // Level 12 of 5 bits becomes 96 | 3 = 99. The second shift needs `bits` to be at least 4.
    return static_cast<std::uint8_t>(level << (kByteBits - bits) | level >> (2 * bits - kByteBits));
}

std::string writePng(png_image header, const void* pixels) {
    header.version = PNG_IMAGE_VERSION;
    header.flags = PNG_IMAGE_FLAG_FAST; // Unfiltered rows are also the quickest to read at launch.
    // Starts as an upper bound for the buffer; the write replaces it with the true length, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, pixels, 0, nullptr))
        throw std::runtime_error(header.message);
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

// Premultiplied clear pixels are zero, so a plain comparison finds the ink. A clear row gives a
// box of width 0, which the union ignores; a wholly clear image gives an empty box.
Box inkedBox(const Image& image) {
    Box inked;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.row(y);
        int first = 0;
        int end = image.width;
        while (first < end && row[first] == 0)
            ++first;
        while (first < end && row[end - 1] == 0)
            --end;
        inked = inked.united({first, y, end - first, 1});
    }
    return inked;
}

} // namespace

Box Box::united(const Box& other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

// The cast comes before the product so that it is not computed in int. The pixels start at zero,
// which is clear.
Image::Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

Cutout untrimmed(Image image) {
    const int width = image.width;
    const int height = image.height;
    return {std::move(image), 0, 0, width, height};
}

Cutout trimmed(const Image& image) {
    const Box inked = inkedBox(image);
    // The full size is kept even when no pixels are.
    if (inked.empty())
        return {{}, 0, 0, image.width, image.height};
    // Ink from x = 10, 20 wide, in an image 100 wide keeps columns 9 to 30, so 22. At the image's
    // edge there is no spare pixel to keep.
    const int left = std::max(0, inked.x - 1);
    const int top = std::max(0, inked.y - 1);
    Image kept(std::min(image.width, inked.x + inked.width + 1) - left,
               std::min(image.height, inked.y + inked.height + 1) - top);
    for (int y = 0; y < kept.height; ++y)
        std::copy_n(image.row(top + y) + left, kept.width, kept.row(y));
    return {std::move(kept), left, top, image.width, image.height};
}

std::string encodePng(const Image& image) {
    std::vector<std::uint32_t> straight(image.pixels.size());
    std::ranges::transform(image.pixels, straight.begin(), straightened);
    png_image header{};
    header.width = image.width;
    header.height = image.height;
    // Cairo's pixels are words with alpha in the top byte, which a little-endian machine stores as
    // blue, green, red, alpha.
    header.format = PNG_FORMAT_BGRA;
    return writePng(header, straight.data());
}

// An image without pixels counts as opaque.
bool isOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >> kAlphaShift == kOpaque; });
}

// Drops alpha and takes the premultiplied colours as they are, which gives the true colours only
// for an image that isOpaque() accepts.
std::string encodeOpaquePng(const Image& image) {
    constexpr int kRedBlueBits = 5;
    constexpr int kGreenBits = 6;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.row(y)[x];
            // The threshold depends on the position alone and is shared by the three channels, so
            // the pattern repeats every four pixels.
            const int threshold = kBayer[y % kBayer.size()][x % kBayer.size()];
            rgb.push_back(dithered(pixel >> 16 & kOpaque, kRedBlueBits, threshold));
            rgb.push_back(dithered(pixel >> 8 & kOpaque, kGreenBits, threshold));
            rgb.push_back(dithered(pixel & kOpaque, kRedBlueBits, threshold));
        }
    }
    png_image header{};
    header.width = image.width;
    header.height = image.height;
    header.format = PNG_FORMAT_RGB;
    return writePng(header, rgb.data());
}

// The context holds its own reference to the surface, which therefore outlasts the temporary here.
Canvas::Canvas(Image& target) : context_(cairo_create(surfaceOver(target).get()), cairo_destroy) {}

void Canvas::draw(const Cutout& cutout, double alpha) const {
    if (cutout.box().empty())
        return;
    // Saving and restoring keeps the source from leaking into the caller's state. The filter
    // belongs to the current source, so it has to be set after it.
    cairo_save(context());
    cairo_set_source_surface(context(), surfaceOver(cutout.image).get(), cutout.left, cutout.top);
    cairo_pattern_set_filter(cairo_get_source(context()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(context(), alpha);
    cairo_restore(context());
}

} // namespace ferrowick::content
