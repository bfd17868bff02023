#pragma once

#include "engine/base/geometry.h"
#include "engine/graphics/texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

/// A character's picture in the glyph atlas. A blank character has no page.
struct Glyph {
    TexturePtr page;
    Rect uv;
    /// Where it lies from the pen on the baseline, in shares of the font size, y up.
    Rect area;
};

/// A TrueType font. Its measures are unhinted shares of the font size, so text takes the same room
/// at every resolution and without any graphics. Only `glyph` touches the atlas.
class Font {
public:
    /// Use `loadFont` instead.
    explicit Font(std::string fileBytes);

    bool isUsable() const { return face_ != nullptr; }

    float ascent() const;
    float descent() const;
    float advance(char32_t character) const;
    bool hasCharacter(char32_t character) const;

    /// The character as it is drawn at `size`, grown all round by `outlineWidth`. Neighbouring
    /// sizes share one picture, which is finer than the design resolution needs.
    const Glyph& glyph(char32_t character, float size, float outlineWidth) const;

private:
    Glyph rasterise(char32_t character, int pixelSize, int outlineHalfPixels) const;

    /// FreeType reads from these for as long as the face lives.
    std::string fileBytes_;
    std::shared_ptr<FT_FaceRec_> face_;
    mutable std::unordered_map<char32_t, float> advances_;
    mutable std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

using FontPtr = std::shared_ptr<const Font>;

/// The cached font of an asset. Null for an empty name, and, with one log line, for a missing or
/// damaged file.
FontPtr loadFont(std::string_view name);

/// Forgets all TrueType fonts and the glyph atlas; what is in use lives on with its users.
void clearFonts();

} // namespace engine
