#pragma once

#include "engine/graphics/sprite_frame.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"

#include <span>
#include <string>
#include <vector>

/// Arranges styled text in lines. This is arithmetic only, the same with and without graphics.
namespace engine {

/// A stretch of text in one style, or one picture that stands in the line like a letter.
struct TextSpan {
    std::u32string text;
    TextStyle style;
    SpriteFramePtr picture;
    Size pictureSize;
};

struct PlacedCharacter {
    /// The index of the span it comes from.
    size_t span;
    char32_t character;
    /// The pen on the baseline; for a picture, its lower-left corner.
    Vec2 position;
};

struct TextBlock {
    std::vector<PlacedCharacter> characters;
    /// The box, with the sides that it leaves open filled in.
    Size boxSize;
    /// What the lines take of it.
    Size textSize;
    /// Below 1 when the text has been shrunk to fit. Positions and sizes already allow for it.
    float scale = 1;
    int lineCount = 0;
};

TextBlock typeset(std::span<const TextSpan> spans, const TextBox& box);

} // namespace engine
