#include "systems/battle/granted_skills.h"

#include "components/combat/skill.h"
#include "core/ecs/game_object.h"
#include "core/prefab/prefab_manager.h"
#include "game/progress/armory.h"
#include "game/records/character.h"

namespace ferrowick {

std::vector<SkillComp*> grantSkills(GameObject& object, const std::string& file, int level) {
    std::vector<SkillComp*> skills;
    for (const ComponentPrefabData& entry : PrefabManager::instance().getComponentPrefabDatas(file)) {
        const ComponentPtr component = entry.createComponent();
        if (!component || !object.addComponent(component))
            continue;
        if (auto* skill = component->as<SkillComp>()) {
            skill->setSkillLevel(level);
            skills.push_back(skill);
        }
    }
    return skills;
}

void addEquipmentHero(GameObject& hero, const CharacterData* record) {
    if (!record)
        return;
    for (const CraftedEquipmentData* item : record->craftedEquipments) {
        if (!item->getEquipmentData())
            continue;
        for (const CraftedEquipmentAbilityData& line : item->abilities) {
            const EquipmentAbilityData* ability = line.getEquipmentAbilityData();
            if (ability && Armory::isUnlockAbility(&hero, record, line))
                grantSkills(hero, ability->getAbilityUrl(), 0);
        }
    }
}

} // namespace ferrowick
