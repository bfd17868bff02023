/*
 * Builds the pieces of a skill test: loose components, files that list them as data, and units
 * that carry skills. The components made by mark, delay and creation go into skillFile, and
 * marksOn later reads which marks reached a unit. The constructor answers energy checks before it
 * announces the battle.
 */
#include "support/skill_arena.h"

#include "components/combat/skill_entries.h"
#include "components/effects/creation.h"
#include "components/effects/markers.h"
#include "core/data/json_writer.h"
#include "core/prefab/game_prefab.h"

#include <fmt/format.h>

namespace ferrowick::test {

SkillArena::SkillArena() {
    // Reads the member at each check, so a test may change it midway. At 100 a cost of 100 passes
    // and 101 fails.
    listen<CheckEnergyEvent>([this](const CheckEnergyEvent& check) { *check.isEnough = check.energy <= energy; });
    publish(BeginBattleEvent{});
}

ComponentPtr SkillArena::mark(const std::string& name) {
    return entry<InfoComp>([&](auto& info) { info.setFamilyName(name); });
}

ComponentPtr SkillArena::delay(float seconds) {
    return entry<DelaySkillComp>([&](auto& pause) { pause.setDelayTime(seconds); });
}

ComponentPtr SkillArena::creation(const std::string& prefab, int count) {
    return entry<BuffCreateObjectComp>([&](auto& buff) {
        buff.setObjectPrefabs({prefab});
        buff.setObjectNumber(count);
    });
}

std::string SkillArena::marksOn(const GameObjectPtr& unit) {
    std::string names;
    unit->forEach<InfoComp>([&](const InfoComp& info) { names += info.getFamilyName(); });
    return names;
}

std::string SkillArena::skillFile(const std::vector<ComponentPtr>& entries) {
    std::vector<ComponentPrefabData> recipes;
    for (const ComponentPtr& component : entries)
        recipes.emplace_back(static_cast<int>(component->getStaticIndex()), component->getName(), component->getData());
    JsonWriter json;
    json.beginObject().key("value").array(recipes).endObject();
    // The counter rises before use, giving 1.skill, then 2.skill, so a later list does not
    // overwrite an earlier one.
    return writeFile(fmt::format("{}.skill", ++fileCount_), json.text());
}

GameObjectPtr SkillArena::addGadget() { return addUnit({.tags = tagSetOf({Tag::PlayerUnit})}); }

SkillComp& SkillArena::addSkill(const GameObjectPtr& unit, SkillType type,
                                const std::function<void(SkillComp&)>& setUp) {
    unit->getOrAdd<SkillManagerComp>();
    return *unit->add<SkillComp>([&](SkillComp& skill) {
        skill.setSkillType(type);
        // Set ahead of setUp, which can therefore choose another number of charges.
        skill.setCurrentChargeNumber(1);
        setUp(skill);
    });
}

} // namespace ferrowick::test
