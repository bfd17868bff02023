#pragma once

#include "engine/scene/sprite.h"

#include <string_view>

namespace ferrowick {

class CharacterData;

enum class PortraitMotion { Still, Animated };

/// Shows a character in `sprite`, with the anchor and scale that its record gives. A character whose
/// avatar names no animation leaves the sprite empty.
void showPortrait(engine::Sprite& sprite, const CharacterData& character, PortraitMotion motion);
/// The same with another animation, held as `framing` holds its own.
void showPortrait(engine::Sprite& sprite, std::string_view avatar, const CharacterData& framing, PortraitMotion motion);

} // namespace ferrowick
