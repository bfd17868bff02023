#pragma once

#include "game/records/character.h"
#include "ui/framework/gui_layer.h"
#include "ui/hero/character_sheet.h"

namespace ferrowick {

/// The encyclopedia's page on a character: six stats and the first skill, with no actions. Unless the character is on
/// the field, its damage and hit points are those of a monster at the player's wave.
class LayerWikiCharacterDetail : public CharacterSheet {
public:
    LayerWikiCharacterDetail();

    void reload(CharacterData& character) { present(character); }

private:
    void preparePreview(GameObject& preview) const override;
    void showStats(const GameObjectPtr& object) const override;
};

/// Lists the monsters that the player has met, or the gadgets. Any other category has a title but no entries.
class GLayerWikiCharacter : public GUIDialog {
public:
    explicit GLayerWikiCharacter(CharacterType category);

private:
    void onClose() override;

    engine::Ref<LayerWikiCharacterDetail> detail_;
};

} // namespace ferrowick
