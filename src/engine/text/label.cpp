/*
 * Turns a text, its style and its box into an arranged block, and draws that block as tinted glyph
 * rectangles. A setter that alters one of the three goes through `change` to `arrange`, which
 * makes the spans, typesets them and drops the cached quads; the next draw makes the quads again.
 * `spans_` and `block_` are replaced together, because each placed character holds an index into
 * the spans. Rich text differs only in the step from text to spans.
 */
#include "engine/text/label.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/sprite.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace engine {

Label::Label() { setAnchor(kAnchorMiddle); }

// Fills the members directly instead of through the setters, so the text is arranged once and not
// once per setting.
Label::Label(std::string_view text, TextStyle style, const TextBox& box) : Label() {
    text_ = text;
    style_ = std::move(style);
    box_ = box;
    arrange();
}

template <class T>
void Label::change(T& setting, T value) {
    // An equal value returns before `arrange`, which keeps the quads that are already made.
    if (setting == value)
        return;
    setting = std::move(value);
    arrange();
}

void Label::setText(std::string_view text) {
    // Compares before a string is built, so an unchanged text costs no allocation.
    if (text != text_)
        change(text_, std::string(text));
}

void Label::setFont(std::string font) { change(style_.font, std::move(font)); }

void Label::setFontSize(float size) { change(style_.size, size); }

void Label::setTextColor(Color color) { change(style_.color, color); }

void Label::setBox(const TextBox& box) { change(box_, box); }

void Label::setBoxSize(Size size) { change(box_.size, size); }

void Label::setLineSpacing(float spacing) { change(box_.lineSpacing, spacing); }

std::vector<TextSpan> Label::makeSpans() const { return {{decodeUtf8(text_), style_}}; }

void Label::arrange() {
    spans_ = makeSpans();
    block_ = typeset(spans_, box_);
    // The old quads hold positions and pictures of the previous block.
    quads_.reset();
    setContentSize(block_.boxSize);
}

std::vector<Label::GlyphQuad> Label::makeQuads() const {
    // All shadows go under all outlines, and those under all letters, or neighbours would cut into each other.
    std::vector<GlyphQuad> shadows;
    std::vector<GlyphQuad> outlines;
    std::vector<GlyphQuad> letters;
    for (const PlacedCharacter& placed : block_.characters) {
        const TextStyle& style = spans_[placed.span].style;
        const FontPtr font = loadFont(style.font);
        if (spans_[placed.span].picture || !font)
            continue;

        const float size = style.size * block_.scale;
        // Works on a copy of the glyph, since the font's own one is shared, and turns its area
        // from shares of the font size into label units. At size 20 an origin of (0.1, -0.2) lies
        // (2, -4) from the pen. Outline width and offset shrink with the text.
        const auto addTo = [&](std::vector<GlyphQuad>& layer, float outlineWidth, Vec2 offset, Color color) {
            Glyph glyph = font->glyph(placed.character, size, outlineWidth * block_.scale);
            glyph.area = {placed.position + offset * block_.scale + glyph.area.origin * size, glyph.area.size * size};
            if (glyph.page)
                layer.push_back({std::move(glyph), color});
        };
        // The shadow is grown by the outline's width, so it matches the outlined letter and not
        // the bare one.
        if (style.shadow.color.a > 0)
            addTo(shadows, style.outline.width, style.shadow.offset, style.shadow.color);
        if (style.outline.width > 0)
            addTo(outlines, style.outline.width, {0, 0}, style.outline.color);
        addTo(letters, 0, {0, 0}, style.color);
    }
    shadows.insert(shadows.end(), outlines.begin(), outlines.end());
    shadows.insert(shadows.end(), letters.begin(), letters.end());
    return shadows;
}

void Label::draw(Renderer& renderer, const DrawState& state) const {
    if (!quads_)
        quads_ = makeQuads();

    DrawState inBox = state;
    if (box_.overflow == Overflow::Clip)
        inBox.clip = renderer.addClip(state, contentRect());
    // Mirrors about the middle: in a label 100 wide, x = 30 lands on 70.
    if (flippedX_)
        inBox.toWorld = inBox.toWorld * Affine::from({contentSize().width, 0}, 0, {-1, 1});

    for (const GlyphQuad& quad : *quads_)
        renderer.drawRect(inBox, {.texture = quad.glyph.page.get(), .color = quad.color}, quad.glyph.area,
                          quad.glyph.uv);
    // Pictures are read from the spans at every draw and go over all letters.
    for (const PlacedCharacter& placed : block_.characters)
        if (const TextSpan& span = spans_[placed.span]; span.picture)
            drawPicture(renderer, inBox, {}, *span.picture, {placed.position, span.pictureSize * block_.scale});
}

// The base constructor cannot reach this class's `makeSpans`, so it gets an empty text, and the
// markup is set once the override is in force.
RichText::RichText(std::string_view markup, TextStyle style, const TextBox& box) : Label({}, std::move(style), box) {
    setText(markup);
}

std::vector<TextSpan> RichText::makeSpans() const { return parseMarkup(text(), style()); }

} // namespace engine
