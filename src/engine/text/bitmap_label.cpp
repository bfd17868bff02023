/*
 * Lays out one line of text from a JSON font of ready-made pictures and draws it as textured
 * rectangles. A change of text or font rebuilds the list of quads and the content size, and
 * drawing only reads that list. Parsed fonts are immutable and shared through a cache keyed by
 * file name.
 */
#include "engine/text/bitmap_label.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture.h"
#include "engine/text/utf8.h"

#include <unordered_map>

namespace engine {

struct BitmapFont {
    struct Letter {
        /// From the pen at the bottom of the line, y up.
        Rect area;
        Rect uv;
        float advance;
    };

    TexturePtr texture;
    float lineHeight = 0;
    std::unordered_map<char32_t, Letter> letters;
};

namespace {

using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

// Positions in a glyph's list of numbers in the file, so the order here is part of the format.
enum GlyphNumber { X, Y, Width, Height, Left, Top, Advance, GlyphNumberCount };

NameMap<BitmapFontPtr>& cache() {
    static NameMap<BitmapFontPtr> fonts;
    return fonts;
}

BitmapFontPtr readBitmapFont(std::string_view file) {
    const JsonDocument json = loadJsonObject(file, {"texture", "lineHeight", "glyphs"});
    if (!json.root().exists())
        return nullptr;

    auto font = std::make_shared<BitmapFont>();
    font->texture = loadTextureBeside(file, json["texture"].asString());
    font->lineHeight = json["lineHeight"].asFloat();
    // The loop below asks the texture for each glyph's uv, so it cannot start without one.
    if (!font->texture)
        return nullptr;

    for (const auto& [key, glyph] : json["glyphs"].members()) {
        const std::u32string name = decodeUtf8(key);
        const std::vector<float> at = glyph.toFloats().value_or(std::vector<float>());
        // A glyph without a proper list arrives here as an empty one, and a single bad glyph
        // rejects the whole font.
        if (name.size() != 1 || at.size() != GlyphNumberCount) {
            warn("The bitmap font {} has damaged glyphs", file);
            return nullptr;
        }
        // Turns y up: with a line height of 40, a top of 5 and a height of 30, the glyph's bottom
        // lies 40 - 5 - 30 = 5 above the line's bottom.
        font->letters[name.front()] = {{at[Left], font->lineHeight - at[Top] - at[Height], at[Width], at[Height]},
                                       font->texture->uvOf({at[X], at[Y], at[Width], at[Height]}),
                                       at[Advance]};
    }
    return font;
}

BitmapFontPtr loadBitmapFont(std::string_view file) {
    return file.empty() ? nullptr : findOrLoad(cache(), file, [file] { return readBitmapFont(file); });
}

} // namespace

BitmapLabel::BitmapLabel() { setAnchor(kAnchorMiddle); }

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) : BitmapLabel() {
    // Stored directly rather than through `setText`, so that the text is arranged once, with its
    // font.
    text_ = text;
    setFont(fontFile);
}

void BitmapLabel::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    arrange();
}

void BitmapLabel::setFont(std::string_view fontFile) {
    font_ = loadBitmapFont(fontFile);
    arrange();
}

void BitmapLabel::arrange() {
    quads_.clear();
    if (!font_) {
        setContentSize({});
        return;
    }
    float pen = 0;
    for (const char32_t character : decodeUtf8(text_)) {
        const auto found = font_->letters.find(character);
        if (found == font_->letters.end())
            continue;
        const BitmapFont::Letter& letter = found->second;
        // With advances of 20 and 25, the pen places the glyphs at 0 and 20 and ends at 45, the
        // label's width.
        quads_.push_back({{letter.area.origin + Vec2{pen, 0}, letter.area.size}, letter.uv});
        pen += letter.advance;
    }
    setContentSize({pen, font_->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) const {
    for (const GlyphQuad& quad : quads_) {
        Rect area = quad.area;
        // Mirrors the whole line: in a label 100 wide, a quad from 10 to 30 starts at 90 with
        // width -20.
        if (flippedX_)
            area = {contentSize().width - area.minX(), area.minY(), -area.size.width, area.size.height};
        // Quads exist only while there is a font, since `arrange` clears them first.
        renderer.drawRect(state, {.texture = font_->texture.get()}, area, quad.uv);
    }
}

void clearBitmapFonts() { cache().clear(); }

} // namespace engine
