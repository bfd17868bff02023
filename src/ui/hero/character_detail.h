#pragma once

#include "game/rules/characters.h"
#include "game/rules/deck_changes.h"
#include "ui/framework/gui_layer.h"
#include "ui/hero/character_sheet.h"

#include <functional>
#include <memory>
#include <string>

namespace ferrowick {

class EquipmentTrays;
class GLayerFactor;

/// Which action the detail panel offers.
enum class ButtonLayerMode { Normal, PromotionOffer, ViewOnly, PromotionReset };

/// What the chooser tells the detail panel besides the character.
struct DetailContext {
    /// The slot that the chooser was opened for.
    int deckSlot = kNoDeckSlot;
    bool isTreeOpen = false;
    ButtonLayerMode mode = ButtonLayerMode::Normal;
    /// While another form of the tree is shown: the form that it would replace.
    CharacterData* ownedForm = nullptr;
    /// The promotion that leads to the shown form, if that lies ahead.
    PromotionData promotion{};
};

/// The chooser's panel on one character, with all that the player can do to it: buy, level up, promote, place in the
/// deck and equip. The rules are those of game/rules/characters.h; the field hears of a change only through the equip
/// and take-off callbacks. A callback that is not set is skipped.
class LayerCharacterDetail : public CharacterSheet {
public:
    using SlotCallback = std::function<void(const std::string& characterId, int slot)>;

    LayerCharacterDetail();
    ~LayerCharacterDetail() override;

    SlotCallback onEquipCharacterCallback;
    SlotCallback onTakeOffCharacterCallback;
    /// Something that the cards show has changed.
    std::function<void()> onUpdateCharacterCallback;
    std::function<void()> onShowPromotionLayerCallback;
    /// A promotion or a reset has made that form the owned one.
    std::function<void(CharacterData& form)> onChangeCurrentCharacterCallback;

    void reload(CharacterData& character, DetailContext context);
    void dismiss() override;
    /// Hides the prices of levels and promotions, or shows them again.
    void hideShowPrice();

private:
    // What it shows: character_detail.cpp

    void preparePreview(GameObject& preview) const override;
    void showSkillDescription(std::string_view markup) const override;
    bool is(CharacterType type) const { return character().getCharacterType() == type; }
    void showKindOfSheet() const;
    void reloadTabSkill();
    void changeTabSkill(std::size_t index);
    /// Brings the level, the buttons, the trays and the cards in line with the records.
    void refresh() const;
    void handleButtonBar() const;
    void showLevelUpPrices() const;
    bool canOpenTree() const;
    void slideExtensionIn() const;

    // What it does: character_actions.cpp

    void bindActions();
    /// Tells the player why an action was refused; true when it was not.
    static bool succeeded(CharacterOutcome outcome);
    void buy();
    void levelUp();
    void levelUpFameBeast();
    void celebrateLevelUp();
    void countQuickTap(const engine::Node& button, int tapsForFactor, Vec2 offset);
    void equip();
    /// Runs an action that puts the character into the chooser's slot, and has the field follow. True when it has.
    bool placeBy(const std::function<bool()>& action);
    void takeOff();
    void openTree();
    void confirmPromotion();
    void switchToShownForm();
    /// Replaces `old` on the field, if it is in the deck, with the character as it is now.
    void refield(const CharacterData& old);
    void onEquipmentChanged();

    View bar_ = main()["Panel_ButtonBar"];
    View extension_ = root()["Panel_Extension"];
    Vec2 extensionPlace_ = extension_->position();
    float portraitX_ = main()["Panel_Portrait"]->position().x;
    std::unique_ptr<EquipmentTrays> trays_;
    DetailContext context_;

    /// The levels that one tap buys; more than 1 only while the factor pop-up is open.
    int levelUpFactor_ = 1;
    int levelUpTapCount_ = 0;
    ScreenRef<GLayerFactor> factorLayer_;
};

} // namespace ferrowick
