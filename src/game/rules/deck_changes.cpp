#include "game/rules/deck_changes.h"

#include "game/brindor_game.h"

namespace ferrowick {

const CharacterData* deckCharacterAt(CharacterType type, int slot) {
    BrindorGame& game = BrindorGame::instance();
    if (!game.currentDeck)
        return nullptr;
    return game.getCharacterByBaseCharacter(game.currentDeck->getCharacterPrefabAtIndex(type, slot), type);
}

bool moveDeckCharacter(CharacterType type, int from, int to) {
    BrindorGame& game = BrindorGame::instance();
    const CharacterData* moved = deckCharacterAt(type, from);
    if (!moved)
        return false;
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
    game.currentDeck = &deck;
    game.reloadDeck();
    game.account.setCurrentDeck(deck.getId());
    game.saveAccount();
    return choice.commit();
}

} // namespace ferrowick
