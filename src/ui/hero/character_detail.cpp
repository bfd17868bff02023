/*
 * Shows one character and decides which buttons, prices, tabs and trays go with it. reload is the
 * way in: it stores the context, presents the character, rebuilds what depends on its kind and
 * then calls refresh, which several actions call again after changing the records. refresh works
 * visibility out anew from the records and context_ instead of remembering it, and finally passes
 * the change on to the cards. Prices are written even where their button is hidden.
 */
#include "ui/hero/character_detail.h"

#include "components/combat/level.h"
#include "components/effects/markers.h"
#include "core/ecs/game_object.h"
#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "systems/battle/deck_characters.h"
#include "systems/battle/granted_skills.h"
#include "ui/framework/dialogs.h"
#include "ui/hero/equipment_trays.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

using namespace engine::act;

/// The tutorial waits until the panel has come to rest.
constexpr float kEntranceSeconds = 0.3f;

constexpr float kExtensionDrop = 600;
constexpr float kExtensionStartScale = 1.3f;
constexpr float kExtensionSeconds = 0.2f;
constexpr float kExtensionEaseRate = 4;

// Distance between the positions of neighbouring visible buttons.
constexpr float kButtonPitch = 276;

/// Writes a price into the piece "price", whose icon stays just ahead of the digits.
void showPrice(const View& price, std::string_view amount) {
    engine::Label& label = price.label();
    label.setText(amount);
    // Measured after setText, as the digits' width decides the place. In a label 200 wide, digits
    // 80 wide put the icon at 60, the left edge of centred text.
    price.node("Sprite_Icon").setPositionX((label.contentSize().width - label.textSize().width) / 2);
}

/// Lines the visible children up about the middle of their parent.
void centreRow(const engine::Node& row) {
    const auto isShown = [](const auto& child) { return child->isVisible(); };
    const auto gaps = static_cast<float>(std::ranges::count_if(row.children(), isShown) - 1);
    // Three visible buttons in a row 1000 wide have 2 gaps, so x starts at (1000 - 552) / 2 = 224
    // and the buttons stand at 224, 500 and 776. With none visible the count is -1, but then the
    // loop places nothing.
    float x = (row.contentSize().width - gaps * kButtonPitch) / 2;
    for (const auto& child : row.children()) {
        if (isShown(child))
            child->setPositionX(std::exchange(x, x + kButtonPitch));
    }
}

} // namespace

LayerCharacterDetail::LayerCharacterDetail()
    : CharacterSheet("CharacterDetailLayer"),
      trays_(std::make_unique<EquipmentTrays>(
          root()["Panel_Equipment"], [this] { return statsObject(); }, [this] { onEquipmentChanged(); })) {
    // bar_ and extension_ are initialized in the class, so they are ready when the handlers are
    // attached here.
    bindActions();
}

LayerCharacterDetail::~LayerCharacterDetail() = default;

void LayerCharacterDetail::reload(CharacterData& character, DetailContext context) {
    // The pop-up goes while the old character and context are still in place, because its
    // closeCallback resets the factor and redraws the prices from them.
    factorLayer_.close();
    trays_->closeInventory();
    levelUpTapCount_ = 0;
    // Replaced before the steps below that read it: showKindOfSheet takes the promotion from it,
    // refresh the mode and handleButtonBar the slot.
    context_ = std::move(context);

    present(character);
    showKindOfSheet();
    reloadTabSkill();
    refresh();
    slideExtensionIn();
    root()->run(after(kEntranceSeconds,
                      [this] { TutorialManager::instance().notifyEvent(this, tutorial_event::kShowGadgetDetail); }));
}

void LayerCharacterDetail::dismiss() {
    factorLayer_.close();
    trays_->closeInventory();
    CharacterSheet::dismiss();
}

void LayerCharacterDetail::hideShowPrice() {
    // The level price's visibility is the state being toggled. The promotion price copies it
    // instead of toggling itself, so the two cannot drift apart.
    engine::Node& levelPrice = bar_.node("Button_Upgrade/Text_Coin");
    levelPrice.setVisible(!levelPrice.isVisible());
    main().setVisible("Button_ConfirmPromotion/Text_Gem", levelPrice.isVisible());
}

void LayerCharacterDetail::preparePreview(GameObject& preview) const {
    // An object without a LevelComp has just its skills set to the character's level.
    if (preview.has<LevelComp>())
        levelCharacter(preview, character().getCurrentLevel());
    else
        setSkillLevels(preview, character().getCurrentLevel());
    addEquipmentHero(preview, &character());
    preview.add<IndexComp>([this](IndexComp& slot) { slot.setIndex(context_.deckSlot); });
}

void LayerCharacterDetail::showSkillDescription(std::string_view markup) const {
    CharacterSheet::showSkillDescription(markup);
    // The simple panel is the one that a pet shows. Its text is written for other types too, and
    // showKindOfSheet decides which panel is visible.
    main().setText("Panel_SkillInfo_Simple/RichTextDescriptionSkill", markup);
}

void LayerCharacterDetail::showKindOfSheet() const {
    // A pet has neither stats nor a level, so its portrait has the whole row.
    const bool isPet = is(CharacterType::Pet);
    main().setVisible("Panel_Stats", !isPet);
    main().setVisible("Panel_Portrait/Text_Level", !isPet);
    main().setVisible("Panel_SkillInfo", !isPet);
    main().setVisible("Panel_SkillInfo_Simple", isPet);
    // portraitX_ was read at construction, before a pet could move the portrait, so a hero shown
    // after a pet gets the old place back.
    main().node("Panel_Portrait").setPositionX(isPet ? main()->contentRect().center().x : portraitX_);

    const std::string& description = context_.promotion.getDescription();
    root().setVisible("Panel_UpgradeDescription", !description.empty());
    if (!description.empty())
        root().setText("Panel_UpgradeDescription/Text", localized(description));
}

void LayerCharacterDetail::reloadTabSkill() {
    engine::Node& tabs = main().node("Panel_TabSkill");
    tabs.removeAllChildren();
    if (is(CharacterType::Pet))
        return;

    float top = tabs.contentSize().height;
    for (std::size_t index = 0; index < character().skills.size(); ++index) {
        const View tab = addPiece(tabs, "skill_tab");
        tab->setName(fmt::format("Button_Skill_{}", index + 1));
        // Stacks the tabs downwards: in a panel 300 high, tabs 90 high are placed at 300, 210 and
        // 120.
        tab->setPosition(0, std::exchange(top, top - tab->contentSize().height));
        tab.setPicture("Sprite_Icon", character().skills[index].getAvatar());
        tab.onTap({}, UiSound::Click, [this, index] { changeTabSkill(index); });
    }
    changeTabSkill(0);
}

void LayerCharacterDetail::changeTabSkill(std::size_t index) {
    const auto& tabs = main().node("Panel_TabSkill").children();
    for (std::size_t position = 0; position < tabs.size(); ++position) {
        // The first tab has pictures of its own, and "_p" marks the tabs that are not selected.
        // With the second of three selected, the names end in tab1_p, tab2 and tab2_p.
        const auto picture = fmt::format("res/popup/tab{}{}.png", position == 0 ? 1 : 2, position == index ? "" : "_p");
        View(*tabs[position]).button().setPictures(picture);
    }
    selectSkill(index);
}

void LayerCharacterDetail::refresh() const {
    const ButtonLayerMode mode = context_.mode;
    // Normal mode alone does not mean ownership: a character still for sale is shown in it as
    // well, with its buy button.
    const bool isOwnedForm = mode == ButtonLayerMode::Normal && !isForSale(character());
    main().setText("Panel_Portrait/Text_Level", fmt::format("LV.{}", character().getCurrentLevel()));

    bar_->setVisible(mode == ButtonLayerMode::Normal);
    handleButtonBar();
    main().setVisible("Button_ConfirmPromotion", mode == ButtonLayerMode::PromotionOffer);
    showPrice(main()["Button_ConfirmPromotion/Text_Gem"], std::to_string(context_.promotion.getUpgradeGem()));
    main().setVisible("Button_ResetPromotion", mode == ButtonLayerMode::PromotionReset);
    extension_->setVisible(isOwnedForm && canOpenTree());

    // Trays need an owned hero in normal mode and a wave of at least kEquipmentWave; otherwise
    // null is passed on.
    const bool hasTrays =
        isOwnedForm && is(CharacterType::Hero) && BrindorGame::instance().account.getWave() >= kEquipmentWave;
    trays_->show(hasTrays ? &character() : nullptr);

    if (onUpdateCharacterCallback)
        onUpdateCharacterCallback();
}

void LayerCharacterDetail::handleButtonBar() const {
    const BrindorGame& game = BrindorGame::instance();
    const CharacterData& shown = character();
    const bool isOwned = !isForSale(shown);
    const bool isBeast = is(CharacterType::FameBeast);
    const bool isChosenBeast = isBeast && game.account.getFameBeast() == shown.getId();
    const bool hasLevels = isOwned && !is(CharacterType::Pet);
    const bool isAtMaxLevel = shown.getCurrentLevel() == shown.getMaxLevel();
    const bool hasSlot = isOwned && context_.deckSlot != kNoDeckSlot;
    // An owned hero below the maximum level that stands in slot 1, while the chooser was opened
    // for slot 0, has hasSlot true and isInSlot false. It gets the upgrade and equip buttons, the
    // latter captioned as a change of slot.
    const bool isInSlot = hasSlot && game.isEquipAtIndex(shown, context_.deckSlot);

    bar_.setVisible("Button_Buy", !isOwned);
    bar_.setVisible("Button_Upgrade", hasLevels && !isBeast && !isAtMaxLevel);
    // Levels are sold just for the beast in use; another beast offers the equip button instead,
    // which needs no deck slot.
    bar_.setVisible("Button_UpgradeFame", isChosenBeast);
    bar_.setVisible("Button_MaxLevel", hasLevels && isAtMaxLevel);
    bar_.setVisible("Button_Equip", isBeast ? !isChosenBeast : hasSlot && !isInSlot);
    bar_.setVisible("Button_TakeOff", isInSlot);
    // Has to follow the visibility changes above, since it counts and places the visible buttons.
    centreRow(bar_.node());

    bar_.setText("Button_Equip/Text", localizedCapitals(game.isEquip(shown) ? "title_changeslot" : "title_equip"));
    showPrice(bar_["Button_Buy/Text_Coin"], coinToString(shown.getBuyCoin()));
    showLevelUpPrices();
}

// Also called on its own when the pop-up changes the factor, as the rest of the bar does not
// depend on it.
void LayerCharacterDetail::showLevelUpPrices() const {
    showPrice(bar_["Button_Upgrade/Text_Coin"], coinToShortString(levelUpCoins(character(), levelUpFactor_)));
    showPrice(bar_["Button_UpgradeFame/Text_Gem"], std::to_string(fameBeastLevelUpGems(levelUpFactor_)));
}

bool LayerCharacterDetail::canOpenTree() const {
    // A base form with a single record has no other form to show, so there is no tree to open.
    return !context_.isTreeOpen && BrindorGame::instance().account.getWave() >= kPromotionWave &&
           Roster::getPromotionDatas(character().getBaseCharacter()).size() > 1;
}

void LayerCharacterDetail::slideExtensionIn() const {
    extension_->stopAllActions();
    extension_->setScale(kExtensionStartScale);
    // Starts 600 below its place and 1.3 times as large. The target is the position stored at
    // construction, not the current one, so a reload in the middle of a slide does not shift where
    // the extension comes to rest.
    extension_->setPosition(extensionPlace_ - Vec2{0, kExtensionDrop});
    extension_->run(parallel(scaleTo(kExtensionSeconds, 1), moveTo(kExtensionSeconds, extensionPlace_)) |
                    ease::out(kExtensionEaseRate));
}

} // namespace ferrowick
