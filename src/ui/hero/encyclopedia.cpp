/*
 * Shows a category's characters in a list and opens a detail page for the one that is chosen. The
 * page reuses the sheet's flow: reload calls present, which comes back here for the preview's
 * levels and the extra stats.
 */
#include "ui/hero/encyclopedia.h"

#include "components/combat/attack.h"
#include "components/combat/level.h"
#include "components/combat/stats.h"
#include "components/effects/movement.h"
#include "core/ecs/game_object.h"
#include "game/brindor_game.h"
#include "systems/battle/deck_characters.h"
#include "systems/battle/monsters.h"
#include "ui/hero/character_list.h"

namespace ferrowick {

LayerWikiCharacterDetail::LayerWikiCharacterDetail() : CharacterSheet("WikiCharacterDetailLayer") {}

void LayerWikiCharacterDetail::preparePreview(GameObject& preview) const {
    const int ownLevel = character().getCurrentLevel();
    if (growMonster(preview, monsterLevelAt(BrindorGame::instance().account.getWave()))) {
        // The preview has grown to the wave's monster level here. A type other than Monster gets
        // its own level before the armour is worked out, so its armour follows that level, while a
        // monster's follows the wave.
        LevelComp& growth = *preview.get<LevelComp>();
        if (character().getCharacterType() != CharacterType::Monster)
            growth.setLevel(ownLevel);
        growth.applyToArmor();
    }
    setSkillLevels(preview, ownLevel);
}

void LayerWikiCharacterDetail::showStats(const GameObjectPtr& object) const {
    CharacterSheet::showStats(object);
    showStat("Armor", componentOf<ArmorComp>(object), &ArmorComp::getCalculatedArmor);
    showStat("MovementSpeed", componentOf<MovementComp>(object), &MovementComp::getCalculatedMovementSpeed);
    const IAttack* attack = attackOf(object);
    // No attack gives 0.0 here, while the two rows above give a plain 0 for a missing component.
    showStat("AttackRange", oneDecimal(attack ? attack->getRange() : 0));
}

GLayerWikiCharacter::GLayerWikiCharacter(CharacterType category)
    : GUIDialog("WikiCharacterLayer"), detail_(add<LayerWikiCharacterDetail>()) {
    closeOnTap("Panel_ListCharacter/Button_Close");

    ListCharacter& list = ListCharacter::addTo(view("Panel_ListCharacter"), category);
    list.chooseCallback = [this](CharacterData* character, int) { detail_->reload(*character); };
    if (category == CharacterType::Monster || category == CharacterType::Gadget)
        list.updateListWiki(*BrindorGame::instance().getCharacterList(category));
}

void GLayerWikiCharacter::onClose() { detail_->dismiss(); }

} // namespace ferrowick
