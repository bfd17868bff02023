#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BitmapFont;

/// One line of text in a font of ready-made pictures, anchored in its middle and as large as its
/// text. Characters that the font lacks are skipped.
///
/// A font file is JSON: {"texture": "x.png", "lineHeight": 40, "glyphs": {"0": [x, y, width, height,
/// left, top, advance]}}, in pixels with y down; `left` and `top` count from the pen and the line's top.
class BitmapLabel : public Node {
public:
    BitmapLabel();
    BitmapLabel(std::string_view text, std::string_view fontFile);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// A missing or damaged font gives one log line and an empty label.
    void setFont(std::string_view fontFile);

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    struct GlyphQuad {
        Rect area;
        Rect uv;
    };

    void arrange();

    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<GlyphQuad> quads_;
    bool flippedX_ = false;
};

/// Forgets all bitmap fonts; those in use live on with their labels.
void clearBitmapFonts();

} // namespace engine
