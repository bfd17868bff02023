#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <string>

namespace engine {

struct TextOutline {
    float width = 0;
    Color color = kBlack;

    bool operator==(const TextOutline&) const = default;
};

struct TextShadow {
    Vec2 offset{0, 0};
    Color color = kTransparent;

    bool operator==(const TextShadow&) const = default;
};

/// How letters look. With no font or no size there is nothing to see.
struct TextStyle {
    /// A TrueType asset.
    std::string font;
    float size = 0;
    Color color = kWhite;
    TextOutline outline;
    TextShadow shadow;

    bool operator==(const TextStyle&) const = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// What becomes of a text that is too large for its box.
enum class Overflow { Shrink, Clip };

/// The room a text has, and how it is arranged there.
struct TextBox {
    /// Where a side is 0, the text itself decides it.
    Size size;
    /// Whether lines break between words at the box's width; "\n" always breaks them.
    bool wraps = false;
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    /// Extra room between lines, which may be negative.
    float lineSpacing = 0;
    Overflow overflow = Overflow::Shrink;

    bool operator==(const TextBox&) const = default;
};

} // namespace engine
