/*
 * Takes a monster from prefab to fighter in separate steps: placing spawns it, growing scales its
 * health and damage by level, and the loot step rewrites its drops for the battle mode. Each step
 * looks up the components it needs and leaves out those that are missing. `coinsOfMonster` works
 * out the coin yield from the prefab's data alone, without spawning anything.
 */
#include "systems/battle/monsters.h"

#include "components/combat/health.h"
#include "components/combat/level.h"
#include "components/combat/stats.h"
#include "components/combat/targeting.h"
#include "components/effects/loot.h"
#include "core/math/chance.h"
#include "core/math/pick.h"
#include "core/prefab/prefab_manager.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "game/brindor_game.h"

#include <vector>

namespace ferrowick {
namespace {

constexpr int kWavesPerLevel = 5;
constexpr float kFlightHeight = 200;
constexpr float kIdleX = 1200;

/// One monster in so many carries an item.
constexpr int kItemOdds = 1000;
constexpr float kMaterialPercent = 3;

void addDrop(GameObject& monster, LootType type, int id) {
    monster.add<LootComp>([type, id](LootComp& loot) {
        loot.setLootId(id);
        loot.setLootType(type);
        loot.setValue(1);
    });
}

void addItemDrop(GameObject& monster, int wave) {
    std::vector<int> candidates;
    for (const CommonItemData& item : BrindorGame::instance().commonItems) {
        if (item.getIsLoot() && item.getWaveUnlockLoot() <= wave)
            candidates.push_back(item.getId());
    }
    // With nothing unlocked by this wave the monster gets no item, and `pickOne` is not called on
    // an empty list.
    if (!candidates.empty())
        addDrop(monster, LootType::CommonItem, pickOne(candidates));
}

} // namespace

// Integer division makes the steps: waves 1 to 5 give level 1, wave 6 gives 2 and wave 11 gives 3.
int monsterLevelAt(int wave) { return (wave - 1) / kWavesPerLevel + 1; }

GameObjectPtr placeMonster(std::string_view prefabName, Vec3 position, Height height) {
    return spawn(prefabName, [&](const GameObjectPtr& monster) {
        // The height depends on a tag that can only be read once the monster exists. It is settled
        // before the transform and the idle position, which both use it.
        if (height == Height::Natural)
            position.z = monster->containTag(Tag::Flying) ? kFlightHeight : 0;
        if (auto* transform = monster->get<TransformComp>())
            transform->setPosition(position);
        // The idle point keeps the monster's own y and height, so from the entry at 1400 it heads
        // straight along its lane to 1200.
        if (auto* ai = monster->get<AIComp>())
            ai->setIdlePosition({kIdleX, position.y, position.z});
    });
}

// Meant to run once per monster: regeneration and damage are computed from the values that they
// replace, so a second call would raise them again.
bool growMonster(GameObject& monster, int level) {
    auto* growth = monster.get<LevelComp>();
    if (!growth)
        return false;
    growth->setLevel(level);
    if (auto* health = monster.get<HealComp>()) {
        health->resetToBaseHP(LevelFormulas::getMonsterPower(health->getBaseHP(), growth->getHealUpgrade(), level));
        // Regeneration grows linearly: at level 6 an upgrade of 0.5 adds 2.5, and at level 1
        // nothing is added.
        health->setHealRegen(health->getHealRegen() + growth->getHealRegenUpgrade() * static_cast<float>(level - 1));
    }
    if (auto* damage = monster.get<DamageComp>())
        damage->setDamage(LevelFormulas::getMonsterPower(damage->getDamage(), growth->getDamageUpgrade(), level));
    return true;
}

void setMonsterLoot(GameObject& monster, const LootRules& rules) {
    switch (rules.mode) {
    case BattleMode::Wave:
    case BattleMode::Endless:
        monster.forEach<LootComp>([&rules](LootComp& loot) {
            loot.setValue(LevelFormulas::getMonsterMoney(loot.getValue(), loot.getValueUpgrade(), rules.level));
        });
        // The item is added after the loop above, so its value of 1 is not scaled by the level.
        if (engine::random::between(1, kItemOdds) == 1)
            addItemDrop(monster, rules.wave);
        break;
    case BattleMode::Castle: monster.removeAllComponents<LootComp>(); break;
    case BattleMode::Forest:
        // The prefab's loot is cleared first; clearing it later would take the new material away
        // too.
        monster.removeAllComponents<LootComp>();
        if (rollPercent() <= kMaterialPercent && rules.map && !rules.map->materials.empty())
            addDrop(monster, LootType::Material, pickOne(rules.map->materials).getId());
        break;
    case BattleMode::Dungeon: break;
    }
}

float coinsOfMonster(std::string_view prefabName, int level) {
    const GamePrefab* prefab = PrefabManager::instance().getPrefabByName(prefabName);
    if (!prefab)
        return 0;

    float coins = 0;
    for (const ComponentPrefabData& entry : prefab->getComponentPrefabDatas()) {
        // The index names the component's type. Checking it first avoids creating the others and
        // is what allows the cast below to be used without a null check.
        if (entry.getIndex() != static_cast<int>(LootComp::kType))
            continue;
        const ComponentPtr component = entry.createComponent();
        if (const auto* loot = component->as<LootComp>(); loot->getLootType() == LootType::Coin)
            coins += LevelFormulas::getMonsterMoney(loot->getValue(), loot->getValueUpgrade(), level);
    }
    return coins;
}

} // namespace ferrowick
