#pragma once

#include <string>
#include <vector>

#include "game/records/deck.h"

namespace ferrowick {

class Profile;

/// The game root's decks. Members are named by the ids of their base forms. Without a current deck the writers do
/// nothing and fail, and nobody is equipped.
class Decks {
public:
    std::vector<DeckData> decks;
    DeckData* currentDeck = nullptr;

    DeckData* getDeck(int id);

    /// Reads the members of the current deck from the save; false, keeping the old ones, when that fails.
    bool reloadDeck();

    bool insertDeckCharacter(CharacterType characterType, const std::string& character, int stayIndex);
    bool updateDeckCharacter(const std::string& character, int stayIndex);
    bool removeDeckCharacter(const std::string& character);

    /// Whether the character, in any of its forms, is in the current deck.
    bool isEquip(const CharacterData& character) const;
    bool isEquipAtIndex(const CharacterData& character, int stayIndex) const;

protected:
    explicit Decks(const Profile& profile) : profile_(profile) {}

    void loadAllDeck();
    void restoreDecks();

private:
    const Profile& profile_;
};

} // namespace ferrowick
