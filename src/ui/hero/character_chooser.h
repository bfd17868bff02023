#pragma once

#include "game/records/character.h"
#include "game/rules/deck_changes.h"
#include "game/rules/promotion_tree.h"
#include "ui/framework/gui_layer.h"

#include <string_view>

namespace ferrowick {

class LayerCharacterDetail;
class ListCharacter;

/// The screen on which the player picks a character for one deck slot, or a fame beast. Choosing a card only opens the
/// detail panel, which does all that changes anything; the promotion tree takes the list's place while it is open.
///
/// It dims nothing, and until a card is chosen it lets touches through, so that the deck bar can point it at another
/// slot.
class GLayerCharacter : public GUILayer {
public:
    /// Selects the character of that base form or, without one, whoever has the slot.
    explicit GLayerCharacter(CharacterType type, int slot = kNoDeckSlot, std::string_view baseName = {});
    ~GLayerCharacter() override;

    LayerCharacterDetail& getLayerCharacterDetail() const;

    /// Switches to a slot of another type.
    void changeListCharacter(CharacterType type, int slot, std::string_view baseName);
    /// Switches to another slot of the same type.
    void changeCharacter(int slot, std::string_view baseName);
    /// Switches to an empty slot, and has the list invite a choice.
    void shakeListCharacter(CharacterType type, int slot);

    bool backkey() override;
    bool keyboard(engine::Key key, bool pressed) override;

private:
    void onLayerEnter() override;
    void onClose() override;

    void fillList(std::string_view baseName);
    std::string_view occupantName() const;
    void onChooseCharacter(CharacterData& character);
    void onCharacterDetailLayerRemoved();
    void onChangeCurrentCharacter(CharacterData& character);

    void showPromotionPanel(bool isShown);
    void onShowPromotionLayer();
    void closePromotionLayer();
    void loadPromotionTree();
    void onFormTapped(CharacterData& form, const PromotionData& record, PromotionTree::Standing standing);

    View listPanel_ = view("Panel_ListCharacter");
    View promotionPanel_ = view("Panel_Promotion");
    engine::Ref<ListCharacter> list_;
    engine::Ref<LayerCharacterDetail> detail_;

    CharacterType type_;
    int slot_;
    /// The chosen character in the form that the player owns; null until a card is chosen.
    CharacterData* current_ = nullptr;
};

} // namespace ferrowick
