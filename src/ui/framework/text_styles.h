#pragma once

#include "core/geometry.h"
#include "engine/base/color.h"
#include "engine/text/label.h"

#include <string_view>

/// The game's lettering for text that is made in code; the pieces "text" and "text_light" are the
/// same for layouts.
namespace ferrowick {

inline constexpr const char* kMainFont = "fonts/main.ttf";
/// The main font draws some Cyrillic letters in their handwritten forms, т much like m; this one draws the Cyrillic
/// of every text in plain upright letters.
inline constexpr const char* kCyrillicFont = "fonts/cyrillic.otf";
inline constexpr char32_t kFirstCyrillic = U'\u0400';
inline constexpr char32_t kLastCyrillic = U'\u052F';

inline constexpr engine::Color kInk = engine::Color::hex(0x2B2233);
/// The tint of what is locked or not chosen.
inline constexpr engine::Color kGrey{166, 166, 166};

/// For parchment.
engine::TextStyle inkText(float size, engine::Color color = kInk);
/// For buttons, cards and scenery.
engine::TextStyle outlinedText(float size, engine::Color color = engine::kWhite);

/// Where a line of text goes. It shrinks rather than exceed a `maxWidth` other than 0.
struct TextPlace {
    Vec2 position{0, 0};
    Vec2 anchor = engine::kAnchorMiddle;
    float maxWidth = 0;
};

engine::Label& addLabel(engine::Node& parent, std::string_view text, engine::TextStyle style, const TextPlace& place);

/// Shows markup in the child of `parent` called `name`, in place of any that had the name.
engine::RichText& showRichText(engine::Node& parent, std::string_view name, std::string_view markup,
                               engine::TextStyle style, const engine::TextBox& box, const TextPlace& place);

} // namespace ferrowick
