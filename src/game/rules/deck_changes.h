#pragma once

#include "game/records/character.h"

/// Rearranging the current deck. Each change is saved whole or not at all, and tells which. Slots count from 1 among
/// those of their type.
namespace ferrowick {

class DeckData;

/// The current form of the character in a slot; null for a free slot.
const CharacterData* deckCharacterAt(CharacterType type, int slot);

/// Moves a character to another slot, and whoever stands there to the slot that it leaves.
bool moveDeckCharacter(CharacterType type, int from, int to);

bool takeOffDeckCharacter(const CharacterData& character);

bool chooseDeck(DeckData& deck);

} // namespace ferrowick
