#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/property.h"
#include "game/database/columns.h"
#include "game/records/character.h"

namespace ferrowick {

/// A character's place in a deck.
class DeckCharacterData {
public:
    PROPERTY(int, Deck, 1);
    /// The id of its base form.
    PROPERTY(std::string, Character);
    PROPERTY(CharacterType, CharacterType, CharacterType::None);
    /// Counted from 1 among the slots of its type.
    PROPERTY(int, StayIndex);

    SAVE_TABLE("DeckCharacter", COLUMN(Deck), COLUMN(Character), COLUMN(CharacterType), COLUMN(StayIndex));
};

/// One arrangement of gadgets, heroes and pets in the robot's slots.
class DeckData {
public:
    static constexpr int kNotInDeck = -1;

    PROPERTY(int, Id);
    PROPERTY(std::string, Name);

    /// Only those of the current deck are kept up to date.
    std::vector<DeckCharacterData> members;

    /// Reads the members from the save. Throws `DatabaseError`, keeping the old ones, when that fails.
    void loadDeckCharacter();

    /// The base form that stands in a slot; empty when the slot is free.
    std::string getCharacterPrefabAtIndex(CharacterType characterType, int stayIndex) const;

    /// The slot of a base form, or `kNotInDeck`.
    int getIndexCharacter(std::string_view character) const;

    /// Reports every member to the host's analytics.
    void trackDeck() const;

    SAVE_TABLE("Deck", COLUMN(Id), COLUMN(Name));
};

} // namespace ferrowick
