#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ferrowick::content {

/// A rectangle of whole pixels, y down.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    /// The smallest box around both; an empty one does not count.
    Box united(const Box& other) const;

    bool operator==(const Box&) const = default;
};

/// Pixels as cairo keeps them: premultiplied ARGB, row after row without gaps.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int columns, int rows);

    std::uint32_t* row(int y) { return pixels.data() + std::ptrdiff_t{y} * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }

    bool operator==(const Image&) const = default;
};

/// The part of a picture that is worth keeping, and where it sits in the whole.
struct Cutout {
    Image image;
    int left = 0;
    int top = 0;
    int fullWidth = 0;
    int fullHeight = 0;

    Box box() const { return {left, top, image.width, image.height}; }
};

Cutout untrimmed(Image image);

/// Drops the clear border but for one pixel, which keeps the edge soft when the picture is scaled.
/// Nothing is left of a picture that is clear all over.
Cutout trimmed(const Image& image);

/// A PNG file with straight alpha.
std::string encodePng(const Image& image);

/// True when no pixel lets anything behind it show through.
bool isOpaque(const Image& image);

/// A PNG file without alpha, its colours dithered to the levels of 5-6-5 colour, which is how the game keeps a
/// picture without transparency. The dither keeps smooth shading free of bands.
std::string encodeOpaquePng(const Image& image);

/// Draws on an image, which must outlive it.
class Canvas {
public:
    explicit Canvas(Image& target);

    cairo_t* context() const { return context_.get(); }

    /// Draws the cutout at its place in the whole picture, whose corner is at the origin of the current transform.
    void draw(const Cutout& cutout, double alpha = 1) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace ferrowick::content
