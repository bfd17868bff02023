/*
 * Loads scalable fonts through FreeType and rasterises their glyphs on demand into one shared
 * atlas. Metrics and glyph rectangles are fractions of the font size, so one cached result serves
 * many text sizes. A request for a character goes first to a lending font, then to this font's own
 * cache, and only then to FreeType. Loans are recorded by name and attached while a font is being
 * loaded, so they must be recorded before that to take effect.
 */
#include "engine/text/font.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"
#include "engine/text/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <cmath>

namespace engine {
namespace {

/// The sizes at which glyphs are rasterised. A text takes the first that has `kLeastDetail` pixels
/// for each of its units, and so stays sharp in a large window without flickering in a small one.
constexpr std::array kPixelSizes{16, 24, 32, 40, 52, 68, 88, 116, 152, 200};
constexpr float kLeastDetail = 1.5f;
/// FreeType measures in 64ths of a pixel.
constexpr int kUnitsPerHalfPixel = 32;
/// Filtering thins unhinted strokes, most of all inside an outline, so every glyph grows by a 64th of its size.
constexpr int kGrowthUnitsPerPixel = 1;

using Library = std::shared_ptr<FT_LibraryRec_>;
using OwnedGlyph = std::unique_ptr<FT_GlyphRec_, decltype(&FT_Done_Glyph)>;

const Library& library() {
    static const Library shared = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return Library(opened, FT_Done_FreeType);
    }();
    return shared;
}

// Fonts and atlas sit together so that `clearFonts` replaces both at once.
struct FontCache {
    NameMap<FontPtr> fonts;
    GlyphAtlas atlas;
};

FontCache& cache() {
    static FontCache shared;
    return shared;
}

// Both ends of the range belong to it. The lender is only a name here, so recording a loan loads
// nothing.
struct Borrowing {
    char32_t first;
    char32_t last;
    std::string lender;
};

/// Kept apart from the cache, which a restart of the game clears.
NameMap<std::vector<Borrowing>>& borrowings() {
    static NameMap<std::vector<Borrowing>> shared;
    return shared;
}

// A size of 20 needs 30 pixels and gets 32; a size of 200 would need 300 and gets the largest,
// 200.
int pixelSizeFor(float size) {
    for (const int pixels : kPixelSizes)
        if (static_cast<float>(pixels) >= size * kLeastDetail)
            return pixels;
    return kPixelSizes.back();
}

/// The bitmap of the face's loaded glyph, grown by `radius`; null when FreeType cannot draw it.
OwnedGlyph renderLoadedGlyph(FT_Face face, FT_Fixed radius) {
    // Copies the glyph out of the face's slot, which the next load overwrites.
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0)
        return {nullptr, FT_Done_Glyph};

    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph is still drawn, just not grown.
    if (FT_Stroker_New(library().get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone, once filled, is the whole shape grown by the radius. The call
        // replaces `shape` and frees the old one.
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Takes ownership even after a failure, because the conversion then leaves the unconverted
    // outline to be freed.
    OwnedGlyph owned(shape, FT_Done_Glyph);
    if (!rendered)
        owned.reset();
    return owned;
}

} // namespace

// FreeType reads from the given bytes for as long as the face lives and does not copy them, so
// `fileBytes_` must stay unchanged. Bytes that it cannot open leave `face_` null.
Font::Font(std::string fileBytes) : fileBytes_(std::move(fileBytes)) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library().get(), reinterpret_cast<const FT_Byte*>(fileBytes_.data()),
                           static_cast<FT_Long>(fileBytes_.size()), 0, &face) != 0)
        return;
    // The deleter holds the library, which has to outlast its faces at the program's end.
    face_.reset(face, [owner = library()](FT_Face opened) { FT_Done_Face(opened); });
    // Fonts of fixed bitmaps are refused, since the metrics divide by the em size and the glyphs
    // are grown from outlines.
    if (!FT_IS_SCALABLE(face))
        face_.reset();
}

float Font::ascent() const { return static_cast<float>(face_->ascender) / face_->units_per_EM; }

// FreeType's descender is normally negative, so the result is a positive depth: -500 of 2048 units
// gives about 0.24.
float Font::descent() const { return static_cast<float>(-face_->descender) / face_->units_per_EM; }

float Font::advance(char32_t character) const {
    if (const Font* lender = lenderOf(character))
        return lender->advance(character);
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled units do not depend on the pixel size that `rasterise` last set on the face. A
        // character that the face lacks has index 0 and gets the advance of the missing glyph.
        FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face_->units_per_EM;
    }
    return entry->second;
}

bool Font::hasCharacter(char32_t character) const {
    return lenderOf(character) || FT_Get_Char_Index(face_.get(), character) != 0;
}

void Font::borrow(char32_t first, char32_t last, std::shared_ptr<const Font> other) {
    loans_.push_back({first, last, std::move(other)});
}

// The first loan that covers the character and whose lender really has it wins, even where this
// font has the character too. Lenders are asked through `hasCharacter`, so they may pass on what
// they borrow themselves.
const Font* Font::lenderOf(char32_t character) const {
    for (const Loan& loan : loans_)
        if (character >= loan.first && character <= loan.last && loan.lender->hasCharacter(character))
            return loan.lender.get();
    return nullptr;
}

const Glyph& Font::glyph(char32_t character, float size, float outlineWidth) const {
    if (const Font* lender = lenderOf(character))
        return lender->glyph(character, size, outlineWidth);
    const int pixelSize = pixelSizeFor(size);
    // Rounding to half pixels lets similar outlines share a bitmap: size 20 with an outline of 1
    // is drawn at 32 pixels, and 3.2 becomes 3 half pixels. The size must not be zero, as it
    // divides here.
    const int halfPixels = static_cast<int>(std::lround(2 * outlineWidth * static_cast<float>(pixelSize) / size));
    // The entry is made before rasterising, so a glyph that cannot be drawn is remembered as empty
    // and not tried again.
    const auto [entry, isNew] = glyphs_.try_emplace({character, pixelSize, halfPixels});
    if (isNew)
        entry->second = rasterise(character, pixelSize, halfPixels);
    return entry->second;
}

Glyph Font::rasterise(char32_t character, int pixelSize, int outlineHalfPixels) const {
    // All sizes share one face, so the size is set before every load. Embedded bitmaps are ruled
    // out because the stroker needs outlines.
    if (FT_Set_Pixel_Sizes(face_.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face_.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // The radius is in 64ths of a pixel: 3 half pixels at size 32 give 96 + 32 = 128, or 2 pixels.
    const OwnedGlyph rendered =
        renderLoadedGlyph(face_.get(), outlineHalfPixels * kUnitsPerHalfPixel + pixelSize * kGrowthUnitsPerPixel);
    if (!rendered)
        return {};

    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(rendered.get());
    // The renderer's rows are packed, so the pitch is the width.
    const int width = picture.bitmap.pitch;
    const int height = static_cast<int>(picture.bitmap.rows);
    // Characters without ink, such as a space, end here with an empty glyph; their width comes
    // from `advance`.
    if (width <= 0 || height == 0)
        return {};

    auto slot = cache().atlas.add(width, height, {picture.bitmap.buffer, static_cast<size_t>(width * height)});
    constexpr int margin = GlyphAtlas::kMargin;
    // `top` is the height of the bitmap's upper edge above the baseline, so a top of 24 and a
    // height of 28 put the lower edge at -4, before the margin widens every side.
    const Rect pixels(picture.left - margin, picture.top - height - margin, width + 2 * margin, height + 2 * margin);
    const auto side = static_cast<float>(pixelSize);
    return {std::move(slot.page), slot.uv, {pixels.origin / side, pixels.size / side}};
}

FontPtr loadFont(std::string_view name) {
    if (name.empty())
        return nullptr;
    return findOrLoad(cache().fonts, name, [name]() -> FontPtr {
        auto font = std::make_shared<Font>(files::readAsset(name));
        if (!font->isUsable()) {
            warn("The font {} is missing or damaged", name);
            return nullptr;
        }
        // Lenders are loaded through the same cache, along with their own loans. One that fails to
        // load is skipped, and the font remains usable without it.
        if (const auto found = borrowings().find(name); found != borrowings().end())
            for (const Borrowing& borrowing : found->second)
                if (FontPtr lender = loadFont(borrowing.lender))
                    font->borrow(borrowing.first, borrowing.last, std::move(lender));
        return font;
    });
}

void borrowCharacters(std::string_view name, char32_t first, char32_t last, std::string_view lender) {
    std::vector<Borrowing>& list = borrowings()[std::string(name)];
    // Only an identical range is replaced. Overlapping ones stay, and the earlier wins: after 65
    // to 90 and then 65 to 70, character 66 is first sought in the lender of 65 to 90.
    std::erase_if(list, [&](const Borrowing& old) { return old.first == first && old.last == last; });
    list.push_back({first, last, std::string(lender)});
}

// The recorded borrowings remain, so fonts loaded afterwards get their loans again.
void clearFonts() { cache() = {}; }

} // namespace engine
