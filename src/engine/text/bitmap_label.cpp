#include "engine/text/bitmap_label.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"
#include "engine/text/utf8.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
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

enum GlyphNumber { X, Y, Width, Height, Left, Top, Advance, GlyphNumberCount };

NameMap<BitmapFontPtr>& cache() {
    static NameMap<BitmapFontPtr> fonts;
    return fonts;
}

BitmapFontPtr readBitmapFont(std::string_view file) {
    rapidjson::Document json;
    json.Parse(files::readAsset(file).c_str());
    const auto has = [&](const char* key, rapidjson::Type type) {
        return json.IsObject() && json.HasMember(key) && json[key].GetType() == type;
    };
    if (!has("texture", rapidjson::kStringType) || !has("lineHeight", rapidjson::kNumberType) ||
        !has("glyphs", rapidjson::kObjectType))
        return nullptr;

    auto font = std::make_shared<BitmapFont>();
    font->texture = loadTexture(std::filesystem::path(file).replace_filename(json["texture"].GetString()).string());
    font->lineHeight = json["lineHeight"].GetFloat();
    if (!font->texture)
        return nullptr;

    for (const auto& glyph : json["glyphs"].GetObject()) {
        const std::u32string name = decodeUtf8(glyph.name.GetString());
        if (name.size() != 1 || !glyph.value.IsArray() || glyph.value.Size() != GlyphNumberCount ||
            !std::all_of(glyph.value.Begin(), glyph.value.End(), [](const auto& value) { return value.IsNumber(); }))
            return nullptr;
        const auto at = [&](GlyphNumber index) { return glyph.value[index].GetFloat(); };
        font->letters[name.front()] = {{at(Left), font->lineHeight - at(Top) - at(Height), at(Width), at(Height)},
                                       font->texture->uvOf({at(X), at(Y), at(Width), at(Height)}),
                                       at(Advance)};
    }
    return font;
}

BitmapFontPtr loadBitmapFont(std::string_view file) {
    if (file.empty())
        return nullptr;
    return findOrLoad(cache(), file, [file] {
        BitmapFontPtr font = readBitmapFont(file);
        if (!font)
            warn("The bitmap font {} is missing or damaged", file);
        return font;
    });
}

} // namespace

BitmapLabel::BitmapLabel() { setAnchor(kAnchorMiddle); }

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) : BitmapLabel() {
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
        quads_.push_back({{letter.area.origin + Vec2{pen, 0}, letter.area.size}, letter.uv});
        pen += letter.advance;
    }
    setContentSize({pen, font_->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) const {
    for (const GlyphQuad& quad : quads_) {
        Rect area = quad.area;
        if (flippedX_)
            area = {contentSize().width - area.minX(), area.minY(), -area.size.width, area.size.height};
        renderer.drawRect(state, {.texture = font_->texture.get()}, area, quad.uv);
    }
}

void clearBitmapFonts() { cache().clear(); }

} // namespace engine
