#pragma once

#include "game/records/character.h"

/// Rearranging the current deck. Each change is saved whole or not at all, and tells which. Slots count from 1 among
/// those of their type.
namespace ferrowick {

class DeckData;

inline constexpr int kNoDeckSlot = -1;

/// The current form of the character in a slot; null for a free slot.
const CharacterData* deckCharacterAt(CharacterType type, int slot);

/// The slot of a character in any of its forms, or `kNoDeckSlot`.
int deckSlotOf(const CharacterData& character);

/// Puts a character into a slot, from any other that it has. Whoever stood there leaves the deck.
bool placeInDeck(const CharacterData& character, int slot);

/// Moves a character to another slot, and whoever stands there to the slot that it leaves.
bool moveDeckCharacter(CharacterType type, int from, int to);

bool takeOffDeckCharacter(const CharacterData& character);

bool chooseDeck(DeckData& deck);

} // namespace ferrowick
