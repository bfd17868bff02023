/*
 * Adds the components listed in a data file to a living object and returns the skills among them.
 * For a hero, the path runs from the record's worn items to their ability lines; each unlocked
 * line grants the skills of its file and then ties their data to that line and the item's level.
 */
#include "systems/battle/granted_skills.h"

#include "components/combat/skill.h"
#include "components/combat/skill_component_data.h"
#include "core/ecs/game_object.h"
#include "core/prefab/prefab_manager.h"
#include "game/progress/armory.h"
#include "game/records/character.h"

namespace ferrowick {
namespace {

/// The numbers of an ability come from its line and its item's level, not from a skill level.
void grantAbility(GameObject& hero, const CraftedEquipmentAbilityData& line, int itemLevel) {
    for (const SkillComp* skill : grantSkills(hero, line.getEquipmentAbilityData()->getAbilityUrl(), 0)) {
        for (SkillComponentData* list : {skill->getComponentDataSkillSelf(), skill->getComponentDataSkillTarget()}) {
            if (list)
                list->setEquipmentAbilityData(&line, itemLevel);
        }
    }
}

} // namespace

std::vector<SkillComp*> grantSkills(GameObject& object, const std::string& file, int level) {
    std::vector<SkillComp*> skills;
    for (const ComponentPrefabData& entry : PrefabManager::instance().getComponentPrefabDatas(file)) {
        const ComponentPtr component = entry.createComponent();
        // A component that the object does not accept is neither given a level nor returned.
        if (!component || !object.addComponent(component))
            continue;
        // Components of other kinds stay on the object but are left out of the result. The
        // pointers returned do not own the skills.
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
        // Bound by reference, because `grantAbility` passes on the line's address, and that of a
        // copy would dangle after this pass.
        for (const CraftedEquipmentAbilityData& line : item->abilities) {
            // The design is checked first, since `grantAbility` reads the file name through it.
            if (line.getEquipmentAbilityData() && Armory::isUnlockAbility(&hero, record, line))
                grantAbility(hero, line, item->getLevel());
        }
    }
}

} // namespace ferrowick
