/*
 * Fills the cards of a character list and keeps one of them selected. A card is filled through
 * fillCard, which takes the short form or the full one by isWiki_; the full form runs the short
 * one first and then changes parts of it. addTo puts a list without entries into a window, and
 * updateList or updateListWiki brings the entries. Selection goes by base form and searches the
 * entries, so they have to be in place before it.
 */
#include "ui/hero/character_list.h"

#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "game/brindor_game.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui/framework/portrait.h"

#include <string>
#include <utility>

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr ListShape kShape{.viewSize = {431, 592}, .cellSize = {431, 102}};
/// Where the name stands when a level or a price is under it.
constexpr float kUpperLineY = 63;
constexpr Size kEmblemSize{60, 60};
constexpr float kNewBlinkSeconds = 0.2f;

// Gives null for a type without a title, and showTitle then leaves the window's text as it is.
const char* titleKeyOf(CharacterType type) {
    switch (type) {
    case CharacterType::Gadget: return "title_gadget";
    case CharacterType::Monster: return "title_monster";
    case CharacterType::Hero: return "title_hero";
    case CharacterType::Pet: return "title_pet";
    case CharacterType::FameBeast: return "title_fame_beast";
    default: return nullptr;
    }
}

/// These tutorials point at a card near the top, which has to stay where it is.
bool isTutorialUsingList() {
    const TutorialData* tutorial = TutorialManager::instance().getCurrentTutorial();
    return tutorial && (tutorial->getId() == tutorial_id::kBuyGadget || tutorial->getId() == tutorial_id::kPromotion);
}

} // namespace

CharacterItemCell::CharacterItemCell() : card_(addPiece(*this, "character_card")) {
    setContentSize(card_->contentSize());
}

// setData starts from this too, so the hidden progress panel and the bare emblem are only its
// starting point.
void CharacterItemCell::setDataWiki(const CharacterData* character) {
    showPortrait(card_.sprite("Sprite_Avatar"), *character, PortraitMotion::Animated);
    card_.setText("Text_Name", character->getName());
    // Puts the name back in the middle, since an earlier setData on the same card may have moved
    // it to 63.
    card_.node("Text_Name").setPositionY(contentRect().center().y);
    card_.setVisible("Panel_Progress", false);
    card_.setVisible("Sprite_Owned", true);
    showEmblem("");
}

void CharacterItemCell::setData(const CharacterData* character) {
    setDataWiki(character);

    const BrindorGame& game = BrindorGame::instance();
    const bool isBeast = character->getCharacterType() == CharacterType::FameBeast;
    const bool isPet = character->getCharacterType() == CharacterType::Pet;
    // The account holds the chosen beast's id; for the other types the game is asked whether the
    // character is equipped.
    const bool isChosen = isBeast ? game.account.getFameBeast() == character->getId() : game.isEquip(*character);
    const bool isOwned = character->getIsBought();
    card_.setVisible("Sprite_Owned", !isBeast && isOwned);

    const View progress = card_["Panel_Progress"];
    progress->setVisible(true);
    progress.setVisible("Text_Equipped", isChosen);
    // A beast shows its level only while it is chosen, the others once bought, but a pet never. So
    // a bought pet has neither level nor price, and its name stays in the middle.
    progress.setVisible("Text_Level", isBeast ? isChosen : isOwned && !isPet);
    progress.setText("Text_Level", std::to_string(character->getCurrentLevel()));
    progress.setVisible("Panel_ForSale", !isBeast && !isOwned);
    progress.setText("Panel_ForSale/Text_Coin", coinToString(character->getBuyCoin()));

    // The test for no skills comes before front(), which must not be called on an empty list.
    showEmblem(isBeast || isPet || character->skills.empty() ? "" : character->skills.front().getAvatar());
    if (progress.node("Text_Level").isVisible() || progress.node("Panel_ForSale").isVisible())
        card_.node("Text_Name").setPositionY(kUpperLineY);

    engine::Node& newMark = progress.node("Text_New");
    // A card can be filled more than once, through refresh for instance, and without this stop
    // each fill would add another endless blink.
    newMark.stopAllActions();
    newMark.setVisible(!isBeast && character->getIsNew());
    if (newMark.isVisible())
        newMark.run(forever(sequence(fadeIn(kNewBlinkSeconds), fadeOut(kNewBlinkSeconds))));
}

void CharacterItemCell::showEmblem(std::string_view picture) {
    engine::Sprite& emblem = card_.sprite("Sprite_Emblem");
    emblem.setPicture(picture);
    // Set after the picture, so that 60 by 60 is what holds, whatever the picture measures.
    emblem.setContentSize(kEmblemSize);
}

void CharacterItemCell::setHighlighted(bool highlighted) {
    card_.setPicture("Sprite_Frame",
                     highlighted ? "res/popup/popup_hero_info_1b.png" : "res/popup/popup_hero_info_1.png");
}

ListCharacter::ListCharacter() : ListView(kShape) { setName("ListCharacter"); }

ListCharacter& ListCharacter::addTo(const View& window, CharacterType type) {
    constexpr Vec2 kBelowTitle{0, -10};
    auto* list = window->add<ListCharacter>();
    list->setPosition(window->contentRect().center() + kBelowTitle);
    showTitle(window, type);
    return *list;
}

void ListCharacter::showTitle(const View& window, CharacterType type) {
    if (const char* key = titleKeyOf(type))
        window.setText("Sprite_NameBoard/Text_Name", localizedCapitals(key));
}

void ListCharacter::updateList(std::string_view baseName, std::vector<CharacterData*> characters) {
    ListView::updateList(std::move(characters));
    selectCharacter(baseName);
    if (!isTutorialUsingList())
        scrollToSelected();
}

void ListCharacter::updateListWiki(std::vector<CharacterData*> characters) {
    // Set before the entries go in, because fillCard reads it. Nothing sets it back, so a list
    // filled this way keeps the short cards.
    isWiki_ = true;
    ListView::updateList(std::move(characters));
}

void ListCharacter::changeCharacter(std::string_view baseName) {
    selectCharacter(baseName);
    scrollToSelected();
}

void ListCharacter::refresh() {
    for (int index = 0; index < static_cast<int>(items().size()); ++index)
        updateData(index);
}

void ListCharacter::fillCard(CharacterItemCell& card, int index) {
    if (isWiki_)
        card.setDataWiki(items()[index]);
    else
        card.setData(items()[index]);
}

void ListCharacter::selectCharacter(std::string_view baseName) {
    select(findIndex([&](const CharacterData* character) { return character->getBaseCharacter() == baseName; }));
}

} // namespace ferrowick
