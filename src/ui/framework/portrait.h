#pragma once

#include "engine/scene/sprite.h"

namespace ferrowick {

class CharacterData;

enum class PortraitMotion { Still, Animated };

/// Shows a character in `sprite`, with the anchor and scale that its record gives. A character whose
/// avatar names no animation leaves the sprite empty.
void showPortrait(engine::Sprite& sprite, const CharacterData& character, PortraitMotion motion);

} // namespace ferrowick
