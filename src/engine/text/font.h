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
#include <vector>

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

    /// Draws and measures the characters from `first` to `last` that `other` has with `other`.
    void borrow(char32_t first, char32_t last, std::shared_ptr<const Font> other);

    /// The character as it is drawn at `size`, grown all round by `outlineWidth`. Neighbouring
    /// sizes share one picture, which is finer than the design resolution needs.
    const Glyph& glyph(char32_t character, float size, float outlineWidth) const;

private:
    struct Loan {
        char32_t first;
        char32_t last;
        std::shared_ptr<const Font> lender;
    };

    /// The font that draws this character in this one's place, or null.
    const Font* lenderOf(char32_t character) const;
    Glyph rasterise(char32_t character, int pixelSize, int outlineHalfPixels) const;

    /// FreeType reads from these for as long as the face lives.
    std::string fileBytes_;
    std::shared_ptr<FT_FaceRec_> face_;
    std::vector<Loan> loans_;
    mutable std::unordered_map<char32_t, float> advances_;
    mutable std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

using FontPtr = std::shared_ptr<const Font>;

/// The cached font of an asset. Null for an empty name, and, with one log line, for a missing or
/// damaged file.
FontPtr loadFont(std::string_view name);

/// Has the font `name` take the characters from `first` to `last` from the font `lender`, for a script whose
/// letters it draws in forms that readers of that script do not expect. Its ascent and descent stay its own. This
/// holds for the fonts loaded from then on, also after `clearFonts`.
void borrowCharacters(std::string_view name, char32_t first, char32_t last, std::string_view lender);

/// Forgets all TrueType fonts and the glyph atlas; what is in use lives on with its users.
void clearFonts();

} // namespace engine
