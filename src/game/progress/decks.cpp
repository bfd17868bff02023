/*
 * Keeps the decks and the members of the one in use, in memory and in the save. Loading fills the
 * vector first, then picks the current deck by the account's number and reads its members, so the
 * profile must be restored before the decks. The editing methods change both sides, and their
 * result speaks for the write alone.
 */
#include "game/progress/decks.h"

#include <algorithm>

#include "game/database/tables.h"
#include "game/progress/profile.h"

namespace ferrowick {

DeckData* Decks::getDeck(int id) { return findById(decks, id); }

bool Decks::reloadDeck() {
    if (!currentDeck)
        return false;
    try {
        currentDeck->loadDeckCharacter();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

bool Decks::insertDeckCharacter(CharacterType characterType, const std::string& character, int stayIndex) {
    if (!currentDeck)
        return false;
    DeckCharacterData member;
    member.setDeck(currentDeck->getId());
    member.setCharacter(character);
    member.setCharacterType(characterType);
    member.setStayIndex(stayIndex);
    // Memory gets its copy before the write, so the member is listed even when the insert returns
    // false.
    currentDeck->members.push_back(member);
    return insertRow(member);
}

bool Decks::updateDeckCharacter(const std::string& character, int stayIndex) {
    if (!currentDeck)
        return false;
    // A character that isn't in memory skips this step, but the statement below still runs.
    if (DeckCharacterData* member = findBy(currentDeck->members, &DeckCharacterData::getCharacter, character))
        member->setStayIndex(stayIndex);
    return writeSave("UPDATE DeckCharacter SET StayIndex = ? WHERE Deck = ? AND Character = ?",
                     {stayIndex, currentDeck->getId(), character});
}

bool Decks::removeDeckCharacter(const std::string& character) {
    if (!currentDeck)
        return false;
    // The write comes first because `character` may be the removed member's own text.
    const bool isSaved =
        writeSave("DELETE FROM DeckCharacter WHERE Deck = ? AND Character = ?", {currentDeck->getId(), character});
    // Erased whether or not the write succeeded.
    auto& members = currentDeck->members;
    if (const auto member = std::ranges::find(members, character, &DeckCharacterData::getCharacter);
        member != members.end())
        members.erase(member);
    return isSaved;
}

bool Decks::isEquip(const CharacterData& character) const {
    // Members carry base ids, so a promoted form has to be looked up by its base.
    return currentDeck && findBy(currentDeck->members, &DeckCharacterData::getCharacter, character.getBaseCharacter());
}

bool Decks::isEquipAtIndex(const CharacterData& character, int stayIndex) const {
    // isEquip comes first because it also rules out a null currentDeck.
    return isEquip(character) && currentDeck->getIndexCharacter(character.getBaseCharacter()) == stayIndex;
}

void Decks::loadAllDeck() {
    decks = loadSaved<DeckData>();
    restoreDecks();
}

void Decks::restoreDecks() {
    // Points into the vector, so it must be found anew whenever decks is refilled.
    currentDeck = getDeck(profile_.account.getCurrentDeck());
    if (currentDeck)
        currentDeck->loadDeckCharacter();
}

} // namespace ferrowick
