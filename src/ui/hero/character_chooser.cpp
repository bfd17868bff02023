/*
 * Links a card list, a detail panel and a promotion tree into one screen. A chosen card becomes
 * current_ and is loaded into the detail panel, whose callbacks in turn refresh the list, open the
 * tree or replace current_ after a promotion. Tapping a form in the tree loads it into the same
 * panel but leaves current_ on the owned form. type_ and slot_ have to be set before the list is
 * filled, because the preselected card is derived from them. The promotion panel's visibility
 * doubles as the record of whether the tree is open.
 */
#include "ui/hero/character_chooser.h"

#include "engine/actions/actions.h"
#include "game/brindor_game.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui/hero/bounce.h"
#include "ui/hero/character_detail.h"
#include "ui/hero/character_list.h"
#include "ui/hero/promotion_view.h"

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;

ButtonLayerMode modeFor(PromotionTree::Standing standing) {
    switch (standing) {
    case PromotionTree::Standing::Current: return ButtonLayerMode::Normal;
    case PromotionTree::Standing::Earlier: return ButtonLayerMode::PromotionReset;
    case PromotionTree::Standing::Next: return ButtonLayerMode::PromotionOffer;
    // Distant forms end up here: they can be looked at, but offer no action.
    default: return ButtonLayerMode::ViewOnly;
    }
}

} // namespace

GLayerCharacter::GLayerCharacter(CharacterType type, int slot, std::string_view baseName)
    : GUILayer("CharacterLayer"),
      list_(&ListCharacter::addTo(listPanel_, type)),
      detail_(add<LayerCharacterDetail>()),
      type_(type),
      slot_(slot) {
    list_->chooseCallback = [this](CharacterData* character, int) { onChooseCharacter(*character); };
    detail_->onUpdateCharacterCallback = [this] { list_->refresh(); };
    detail_->onShowPromotionLayerCallback = [this] { onShowPromotionLayer(); };
    detail_->onCloseCallback = [this] { onCharacterDetailLayerRemoved(); };
    detail_->onChangeCurrentCharacterCallback = [this](CharacterData& form) { onChangeCurrentCharacter(form); };
    listPanel_.onTap("Button_Close", UiSound::Close, [this] { close(); });
    promotionPanel_.onTap("Button_Close", UiSound::Close, [this] { closePromotionLayer(); });
    // Comes last because it uses the list, the detail panel, type_ and slot_. It also sets the
    // starting state, with the tree hidden.
    fillList(baseName);
}

GLayerCharacter::~GLayerCharacter() = default;

LayerCharacterDetail& GLayerCharacter::getLayerCharacterDetail() const { return *detail_; }

void GLayerCharacter::changeListCharacter(CharacterType type, int slot, std::string_view baseName) {
    shakeListCharacter(type, slot);
    ListCharacter::showTitle(listPanel_, type);
    fillList(baseName);
}

void GLayerCharacter::changeCharacter(int slot, std::string_view baseName) {
    slot_ = slot;
    // Without a base name the list is not filled anew; it is just given the occupant of the slot
    // set above.
    if (baseName.empty())
        list_->changeCharacter(occupantName());
    else
        fillList(baseName);
}

void GLayerCharacter::shakeListCharacter(CharacterType type, int slot) {
    type_ = type;
    slot_ = slot;
    // A pulse cut off midway leaves the panel at an in-between scale, but the new one ends at 1
    // again after 0.4 s.
    listPanel_->stopAllActions();
    listPanel_->run(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)) | ease::backOut);
}

// Steps back one level at a time: from the tree to the list, and from the list out of the screen.
bool GLayerCharacter::backkey() {
    play(UiSound::Close);
    if (promotionPanel_->isVisible())
        closePromotionLayer();
    else
        close();
    return true;
}

bool GLayerCharacter::keyboard(engine::Key key, bool pressed) {
    // Reacts to the release of the key, so holding it down does not keep toggling the prices.
    if (key != engine::Key::Digit1 || pressed)
        return false;
    detail_->hideShowPrice();
    return true;
}

void GLayerCharacter::onLayerEnter() {
    TutorialManager::instance().notifyEvent(this, tutorial_event::kShowListGadget);
    if (engine::Panel* background = modalBackground()) {
        background->setFill(engine::kTransparent);
        background->setTouchEnabled(false);
    }
}

void GLayerCharacter::onClose() { detail_->dismiss(); }

void GLayerCharacter::fillList(std::string_view baseName) {
    // The panel's character and slot belong to the list that is going.
    detail_->dismiss();
    // Folds an open tree away too, and lets touches through again until a card is chosen.
    onCharacterDetailLayerRemoved();
    if (const Roster::List* characters = BrindorGame::instance().getCharacterList(type_))
        list_->updateList(baseName.empty() ? occupantName() : baseName, *characters);
}

std::string_view GLayerCharacter::occupantName() const {
    // The beast comes from the account, so slot_ plays no part. For other types an empty slot
    // gives an empty name.
    if (type_ == CharacterType::FameBeast)
        return BrindorGame::instance().account.getFameBeast();
    const CharacterData* occupant = deckCharacterAt(type_, slot_);
    return occupant ? std::string_view(occupant->getBaseCharacter()) : std::string_view();
}

void GLayerCharacter::onChooseCharacter(CharacterData& character) {
    TutorialManager::instance().notifyEvent(this, tutorial_event::kChooseGadget);
    current_ = &character;
    // The fields left out keep their defaults: mode Normal, no owned form to be replaced and no
    // promotion.
    detail_->reload(character, {.deckSlot = slot_, .isTreeOpen = promotionPanel_->isVisible()});
    if (engine::Panel* background = modalBackground())
        background->setTouchEnabled(true);
}

void GLayerCharacter::onCharacterDetailLayerRemoved() {
    if (engine::Panel* background = modalBackground())
        background->setTouchEnabled(false);
    showPromotionPanel(false);
}

void GLayerCharacter::onChangeCurrentCharacter(CharacterData& character) {
    list_->updateData(&character, list_->selectedIndex());
    // Makes the new form current_, from which loadPromotionTree then draws, so the order matters.
    // The promotion panel stays visible, and the reload therefore still counts the tree as open.
    onChooseCharacter(character);
    loadPromotionTree();
}

void GLayerCharacter::showPromotionPanel(bool isShown) {
    promotionPanel_->setVisible(isShown);
    listPanel_->setVisible(!isShown);
}

void GLayerCharacter::onShowPromotionLayer() {
    showPromotionPanel(true);
    loadPromotionTree();
    bounceIn(promotionPanel_.node());
}

void GLayerCharacter::closePromotionLayer() {
    showPromotionPanel(false);
    // The panel is hidden first so that this reload passes isTreeOpen as false. current_ is set by
    // now, since the tree opens from a detail panel that a choice has loaded.
    onChooseCharacter(*current_);
}

void GLayerCharacter::loadPromotionTree() {
    const PromotionTree tree(Roster::getPromotionDatas(current_->getBaseCharacter()), current_->getId());
    drawPromotionTree(promotionPanel_.node("Panel_Tree"), tree,
                      [this](CharacterData& form, const PromotionData& record, PromotionTree::Standing standing) {
                          onFormTapped(form, record, standing);
                      });
}

void GLayerCharacter::onFormTapped(CharacterData& form, const PromotionData& record, PromotionTree::Standing standing) {
    using enum PromotionTree::Standing;
    // The tapped form takes over the owned form's level, so the panel shows both at the same
    // level. A Next form then gets PromotionOffer and its record, an Earlier one PromotionReset
    // and an empty record.
    form.setCurrentLevel(current_->getCurrentLevel());
    detail_->reload(form, {.deckSlot = slot_,
                           .isTreeOpen = true,
                           .mode = modeFor(standing),
                           .ownedForm = current_,
                           .promotion = standing == Next || standing == Distant ? record : PromotionData()});
}

} // namespace ferrowick
