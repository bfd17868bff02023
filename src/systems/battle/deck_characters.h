#pragma once

#include "core/events/battle_events.h"

// How the gadgets, heroes and pets of the deck are made, and where a slot on the screen puts them on the field.

namespace ferrowick {

/// Makes the character at its level, with a hero's equipment, and stands it on its slot. Empty when it cannot be made.
GameObjectPtr createDeckCharacter(const AddCharacterEvent& event);

/// Moves the character with the finger, in front of all others until it is let go.
void dragDeckCharacter(GameObject& character, const ChangeCharacterPositionEvent& event);

/// For a new character only, since a skill takes its level once.
void setSkillLevels(const GameObject& character, int level);

/// Adds a level's growth to a new gadget's or hero's stats, and sets its skills to that level. Does nothing to a
/// character without a `LevelComp`.
void levelCharacter(GameObject& character, int level);

} // namespace ferrowick
