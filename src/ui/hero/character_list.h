#pragma once

#include "game/records/character.h"
#include "ui/framework/list_view.h"
#include "ui/framework/view.h"

#include <string_view>
#include <vector>

namespace ferrowick {

/// The card that stands for one character in a list.
class CharacterItemCell : public engine::Node {
public:
    CharacterItemCell();

    /// Shows the character with its level or price, its first skill and its marks.
    void setData(const CharacterData* character);
    /// Shows only its portrait and its name.
    void setDataWiki(const CharacterData* character);
    void setHighlighted(bool highlighted);

private:
    /// The picture at the card's right end; an empty name leaves that bare.
    void showEmblem(std::string_view picture);

    View card_;
};

/// The list of the chooser and of the encyclopedia. It finds characters by their base form, whatever form they have.
class ListCharacter : public ListView<CharacterData*, CharacterItemCell> {
public:
    ListCharacter();

    /// Adds a list to the window of the piece "character_window", and titles that for the type.
    static ListCharacter& addTo(const View& window, CharacterType type);
    static void showTitle(const View& window, CharacterType type);

    /// Lists the characters and selects the one of that base form.
    void updateList(std::string_view baseName, std::vector<CharacterData*> characters);
    void updateListWiki(std::vector<CharacterData*> characters);
    /// Selects the character of that base form, or none, and scrolls to it.
    void changeCharacter(std::string_view baseName);
    /// Fills the cards in view again.
    void refresh();

private:
    void fillCard(CharacterItemCell& card, int index) override;
    void selectCharacter(std::string_view baseName);

    bool isWiki_ = false;
};

} // namespace ferrowick
