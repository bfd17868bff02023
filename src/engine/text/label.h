#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_style.h"
#include "engine/text/typesetter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// UTF-8 text in a TrueType font, anchored in its middle. Without a box it is as large as its text;
/// with one it has the box's size, and a text that is too long shrinks until it fits.
///
/// Sizes are right as soon as a setter returns, and setting what is already set costs nothing.
class Label : public Node {
public:
    Label();
    Label(std::string_view text, TextStyle style, const TextBox& box = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setFont(std::string font);
    void setFontSize(float size);
    /// Colours the letters alone, where `setColor` also tints outline and shadow.
    void setTextColor(Color color);

    const TextBox& box() const { return box_; }
    void setBox(const TextBox& box);
    void setBoxSize(Size size);
    void setLineSpacing(float spacing);

    /// Mirrors the text within the content rectangle and leaves children alone.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    /// What the text takes of its box.
    Size textSize() const { return block_.textSize; }
    int lineCount() const { return block_.lineCount; }
    /// The font size after shrinking.
    float fittedFontSize() const { return style_.size * block_.scale; }

protected:
    /// Turns the text into styled spans.
    virtual std::vector<TextSpan> makeSpans() const;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    struct GlyphQuad {
        Glyph glyph;
        Color color;
    };

    template <class T>
    void change(T& setting, T value);
    void arrange();
    std::vector<GlyphQuad> makeQuads() const;

    std::string text_;
    TextStyle style_;
    TextBox box_;
    std::vector<TextSpan> spans_;
    TextBlock block_;
    bool flippedX_ = false;
    /// Made when first drawn, so that text which is never seen takes no room in the atlas.
    mutable std::optional<std::vector<GlyphQuad>> quads_;
};

/// A label whose text is markup: `<font color='#RRGGBB' size='N'>`, `<outline size='N' color='#RRGGBB'>`,
/// `<img src='picture' width='N' height='N'/>`, `<br/>` and the five XML entities. Tags nest, and
/// whatever is not such markup prints as it stands.
class RichText : public Label {
public:
    RichText() = default;
    RichText(std::string_view markup, TextStyle style, const TextBox& box = {});

protected:
    std::vector<TextSpan> makeSpans() const override;
};

} // namespace engine
