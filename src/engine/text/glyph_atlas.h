#pragma once

#include "engine/base/geometry.h"
#include "engine/graphics/texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Packs the glyphs of every font, size and outline into shared pages, so that all the text of a
/// screen normally comes from one texture. Glyphs are white; the text's colour tints them.
class GlyphAtlas {
public:
    /// Transparent pixels around each glyph, which let its edge fade out under filtering.
    static constexpr int kMargin = 1;

    struct Slot {
        TexturePtr page;
        /// Includes the margin.
        Rect uv;
    };

    /// Stores `width` by `height` coverage bytes, top row first. A picture larger than a page gets none.
    Slot add(int width, int height, std::span<const std::uint8_t> coverage);

private:
    /// A row of glyphs of about the same height, filled from the left.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Shelf& shelfFor(int width, int height);

    TexturePtr page_;
    std::vector<Shelf> shelves_;
};

} // namespace engine
