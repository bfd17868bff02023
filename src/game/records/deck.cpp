/*
 * Loads a deck's members from the save and finds them by linear search; the lookups read `members`
 * as it stands and never query the save themselves.
 */
#include "game/records/deck.h"

#include <algorithm>

#include "game/database/tables.h"
#include "platform/platforms_helper.h"

namespace ferrowick {

// Assigned only once the query has returned, so a throw leaves the old list untouched.
void DeckData::loadDeckCharacter() { members = loadSaved<DeckCharacterData>("WHERE Deck = ?", {getId()}); }

std::string DeckData::getCharacterPrefabAtIndex(CharacterType characterType, int stayIndex) const {
    for (const DeckCharacterData& member : members) {
        if (member.getStayIndex() == stayIndex && member.getCharacterType() == characterType)
            return member.getCharacter();
    }
    return {};
}

int DeckData::getIndexCharacter(std::string_view character) const {
    // If a character is listed twice, the first entry decides the slot.
    const auto member = std::ranges::find(members, character, &DeckCharacterData::getCharacter);
    return member == members.end() ? kNotInDeck : member->getStayIndex();
}

void DeckData::trackDeck() const {
    for (const DeckCharacterData& member : members)
        PlatformsHelper::instance().logEvent("equip", "name", member.getCharacter());
}

} // namespace ferrowick
