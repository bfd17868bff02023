#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

/// Pixels in memory: RGBA bytes, top row first.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    /// Read from a file that has no transparency at all, so that its alpha is 255 throughout.
    bool opaque = false;

    bool empty() const { return rgba.empty(); }
    /// The pixel in column `x` of row `y`, counted from the top.
    Color at(int x, int y) const;
    bool savePng(const std::string& path) const;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// Reads only the two ends of the PNG file at `path`; nothing for a file that is none or is cut short.
std::optional<PixelSize> readPngSize(const std::string& path);

/// Decodes the PNG file at `path` and premultiplies its alpha; empty on failure. Any thread.
/// A file without an alpha channel or a transparent colour gives an opaque image.
Image decodePng(const std::string& path);

} // namespace engine
