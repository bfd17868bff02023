#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

/// A page holds the menu's and a battle's text in one language with room to spare; other screens and scripts
/// open further pages as they need them, instead of all text keeping a large page that stays mostly empty.
constexpr int kPageSide = 1024;
/// Shelves come in multiples of this height, so that glyphs of similar height share one.
constexpr int kShelfStep = 8;
/// Glyphs are white, so a page needs no more than grey and opacity.
constexpr int kChannels = 2;

} // namespace

GlyphAtlas::Slot GlyphAtlas::add(int width, int height, std::span<const std::uint8_t> coverage) {
    const int slotWidth = width + 2 * kMargin;
    const int slotHeight = height + 2 * kMargin;
    if (slotWidth > kPageSide || slotHeight > kPageSide)
        return {};

    // Premultiplied white: grey and opacity are both the coverage.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(slotWidth * slotHeight * kChannels));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int pixel = (y + kMargin) * slotWidth + x + kMargin;
            std::fill_n(bytes.begin() + pixel * kChannels, kChannels, coverage[y * width + x]);
        }
    }

    Shelf& shelf = shelfFor(slotWidth, slotHeight);
    page_->write(shelf.used, shelf.top, slotWidth, slotHeight, bytes);
    const Rect pixels(shelf.used, shelf.top, slotWidth, slotHeight);
    shelf.used += slotWidth;
    return {page_, page_->uvOf(pixels)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_)
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSide)
            return shelf;

    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (!page_ || top + shelfHeight > kPageSide) {
        page_ = std::make_shared<Texture>(kPageSide, kPageSide, Texture::Format::Coverage);
        shelves_.clear();
        top = 0;
    }
    return shelves_.emplace_back(Shelf{top, shelfHeight, 0});
}

} // namespace engine
