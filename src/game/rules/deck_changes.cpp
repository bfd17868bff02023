/*
 * Changes who stands where in the current deck, and which deck is current. The deck names
 * characters by their base character, so lookups translate that into the form now in use, and
 * updates go by the base name. Operations that touch two slots do both steps inside one
 * Transaction.
 */
#include "game/rules/deck_changes.h"

#include "game/brindor_game.h"

namespace ferrowick {

const CharacterData* deckCharacterAt(CharacterType type, int slot) {
    BrindorGame& game = BrindorGame::instance();
    if (!game.currentDeck)
        return nullptr;
    return game.getCharacterByBaseCharacter(game.currentDeck->getCharacterPrefabAtIndex(type, slot), type);
}

int deckSlotOf(const CharacterData& character) {
    const BrindorGame& game = BrindorGame::instance();
    return game.isEquip(character) ? game.currentDeck->getIndexCharacter(character.getBaseCharacter()) : kNoDeckSlot;
}

bool placeInDeck(const CharacterData& character, int slot) {
    BrindorGame& game = BrindorGame::instance();
    if (!game.currentDeck)
        return false;
    const CharacterType type = character.getCharacterType();
    Transaction placement;
    // The slot is cleared before the newcomer goes in. A character already in the deck is then
    // moved instead of being inserted a second time.
    if (const std::string occupant = game.currentDeck->getCharacterPrefabAtIndex(type, slot); !occupant.empty())
        game.removeDeckCharacter(occupant);
    if (game.isEquip(character))
        game.updateDeckCharacter(character.getBaseCharacter(), slot);
    else
        game.insertDeckCharacter(type, character.getBaseCharacter(), slot);
    return placement.commit();
}

bool moveDeckCharacter(CharacterType type, int from, int to) {
    BrindorGame& game = BrindorGame::instance();
    const CharacterData* moved = deckCharacterAt(type, from);
    if (!moved)
        return false;
    // Read before the first update, because afterwards the target slot belongs to the moved
    // character. An empty name means a free slot, and then nobody has to move back.
    const std::string displaced = game.currentDeck->getCharacterPrefabAtIndex(type, to);
    Transaction move;
    game.updateDeckCharacter(moved->getBaseCharacter(), to);
    if (!displaced.empty())
        game.updateDeckCharacter(displaced, from);
    return move.commit();
}

bool takeOffDeckCharacter(const CharacterData& character) {
    Transaction removal;
    BrindorGame::instance().removeDeckCharacter(character.getBaseCharacter());
    return removal.commit();
}

bool chooseDeck(DeckData& deck) {
    BrindorGame& game = BrindorGame::instance();
    Transaction choice;
    // The game keeps a pointer to the caller's deck, which must therefore outlive its use as the
    // current one; the account stores just its id.
    game.currentDeck = &deck;
    game.reloadDeck();
    game.account.setCurrentDeck(deck.getId());
    game.saveAccount();
    return choice.commit();
}

} // namespace ferrowick
