#include "support/battlefield.h"

#include "components/combat/auto_play.h"
#include "components/combat/energy.h"
#include "components/combat/level.h"
#include "components/combat/skill_manager.h"
#include "components/effects/lifetime.h"
#include "components/effects/loot.h"
#include "components/effects/markers.h"
#include "core/physics/physics_comp.h"
#include "core/scene/render_comp.h"
#include "game/quests/quest_manager.h"
#include "render/size_comp.h"
#include "support/small_design.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::test {
namespace {

constexpr float kLongestBattle = 100;
constexpr const char* kTexts = "INSERT INTO GameLanguage(Id, English) VALUES('title_noti_notenoughenergy', '%d more');";

void makeUnit(GameObject& unit, Team team, float hp, float hpGrowth, float damage) {
    unit.add<TransformComp>();
    unit.add<RenderComp>();
    unit.add<SizeComp>();
    unit.add<AIComp>();
    unit.add<TeamComp>()->setTeamId(team);
    unit.add<DamageComp>()->setDamage(damage);
    auto* health = unit.add<HealComp>();
    health->resetToBaseHP(hp);
    health->setIsRemoveWhenDead(team == Team::Enemy);
    auto* growth = unit.add<LevelComp>();
    growth->setHealUpgrade(hpGrowth);
    growth->setDamageUpgrade(1);
}

void makeMonster(GameObject& monster, Tag kind) {
    makeUnit(monster, Team::Enemy, 10, 5, 2);
    monster.addTag(tagSetOf({Tag::Monster, Tag::BattleOnly, kind}));
    monster.add<PhysicsComp>()->setGravityScale(0);
    monster.add<LootComp>()->setValue(7);
}

void makeAlly(GameObject& ally, Tag kind) {
    makeUnit(ally, Team::Player, 100, 10, 10);
    ally.addTag(kind);
}

} // namespace

SmallSave::SmallSave(std::string_view moreDesign) : save(fmt::format("{}{}{}", kSmallDesign, kTexts, moreDesign)) {}

Battlefield::Battlefield(std::string_view moreDesign) : SmallSave(moreDesign) {
    definePrefab("Robot", [](GameObject& robot) {
        makeAlly(robot, Tag::Robot);
        robot.get<LevelComp>()->setEnergyUpgrade(20);
        robot.add<EnergyComp>()->setBaseEnergy(200);
    });
    for (const char* name : {"Archer_1", "Archer_2", "Archer_3", "Archer_4"})
        definePrefab(name, [](GameObject& archer) { makeAlly(archer, Tag::Archer); });
    definePrefab("Gadget_ArrowShooter", [](GameObject& gadget) { makeAlly(gadget, Tag::PlayerUnit); });
    definePrefab("Hero_Knight", [](GameObject& hero) { makeAlly(hero, Tag::Hero); });
    definePrefab("Pet_Owl", [](GameObject& pet) { makeAlly(pet, Tag::Pet); });
    definePrefab("Fame_Peasant", [](GameObject& beast) { makeAlly(beast, Tag::BattleOnly); });
    for (const char* name : {"SkillPoint_Empty", "Fame_Empty", "Merchandise_Empty", "Reward_Balloon"})
        definePrefab(name, [](GameObject& holder) { holder.add<SkillManagerComp>(); });

    for (const char* name : {"Monster_Rat", "Monster_Snowman"})
        definePrefab(name, [](GameObject& monster) { makeMonster(monster, Tag::Ground); });
    definePrefab("Monster_Bat", [](GameObject& monster) { makeMonster(monster, Tag::Flying); });
    for (const char* name : {"Boss_Jaw", "Boss_Anubis", "Boss_Spider_Queen"})
        definePrefab(name, [](GameObject& boss) { makeMonster(boss, Tag::Boss); });
    definePrefab("MaterialRepresent", [](GameObject& pickUp) {
        pickUp.addTag(Tag::PickUp);
        pickUp.add<TransformComp>();
        pickUp.add<PhysicsComp>();
        pickUp.add<LootComp>();
        pickUp.add<SelfTouchComp>()->setSize({10, 10});
        pickUp.add<DestroyComp>()->setDelayTime(kLongestBattle);
    });

    save.assets().write("res/robot/level.json", "{}");
    save.assets().write("waves/waveInfo.json", R"({"level": [{"level": 1, "file": "waves/all.json"}],
        "map1": {"file": "waves/all.json"}, "map_forest": {"file": "waves/all.json"},
        "map_dungeon": {"file": "waves/all.json"}})");
    writeWaves(R"({"boss": "", "boss_delay": 1,
                   "creeps": [{"name": "Monster_Rat", "number": 2, "delay": 1, "arrange": 1}]})");
}

void Battlefield::enter() {
    BrindorGame::instance();
    QuestManager::instance().loadQuest();
    manager = GameManager::instance().createGameObject();
    manager->add<BrindorManagerComp>();
    manager->add<SpawnWaveComp>();
    manager->add<AutoPlayComp>();
    publish(InitGameEvent{});
    publish(ReloadRobotEvent{.level = game().account.getRobotLevel()});
}

void Battlefield::writeWaves(std::string_view waves) const {
    save.assets().write("waves/all.json", fmt::format(R"({{"waves": [{}]}})", waves));
}

std::vector<GameObjectPtr> Battlefield::named(std::string_view prefabName) {
    auto objects = GameManager::instance().getAllGameObjects();
    std::erase_if(objects, [prefabName](const GameObjectPtr& one) { return one->getPrefabName() != prefabName; });
    return objects;
}

bool Battlefield::fightToTheEnd() {
    const std::size_t endsBefore = ends.size();
    return runUntil(
        [&] {
            std::ranges::for_each(tagged(Tag::Monster), kill);
            return ends.size() > endsBefore;
        },
        kLongestBattle);
}

} // namespace ferrowick::test
