/*
 * Supplies the data and objects for a whole battle: SQL rows, wave files, prefabs and the opening
 * events. The design and the files belong to the save, while defineUnits registers the prefabs
 * that the waves name, so all of these should be in place before enter starts the field. Robot,
 * allies and monsters share one body from makeUnit and differ in team, numbers and tags.
 */
#include "support/small_field.h"

#include "components/combat/auto_play.h"
#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/level.h"
#include "components/combat/skill_manager.h"
#include "components/combat/stats.h"
#include "components/combat/targeting.h"
#include "components/effects/battle_state.h"
#include "components/effects/lifetime.h"
#include "components/effects/loot.h"
#include "components/effects/markers.h"
#include "core/ecs/game_manager.h"
#include "core/events/battle_events.h"
#include "core/events/event_bus.h"
#include "core/physics/physics_comp.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "game/brindor_game.h"
#include "game/quests/quest_manager.h"
#include "render/size_comp.h"
#include "support/small_design.h"
#include "support/test_world.h"

#include <fmt/format.h>

namespace ferrowick::test::small_field {
namespace {

/// How long a pick-up lies on the field: longer than any battle of the tests.
constexpr float kPickUpSeconds = 100;
// The small design has no row for this message, which a battle shows when energy runs short.
constexpr const char* kTexts = "INSERT INTO GameLanguage(Id, English) VALUES('title_noti_notenoughenergy', '%d more');";

// The common body of every fighter. Damage grows by 1 a level for all of them, and only an enemy
// is marked for removal when it dies.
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
    // Without gravity a monster keeps the height at which it enters, which a flier needs.
    monster.add<PhysicsComp>()->setGravityScale(0);
    monster.add<LootComp>()->setValue(7);
}

void makeAlly(GameObject& ally, Tag kind) {
    makeUnit(ally, Team::Player, 100, 10, 10);
    ally.addTag(kind);
}

} // namespace

// `more` comes last, so its statements can build on the rows before it. It must be whole SQL
// statements; braces in it are left alone because it is an argument and not the format.
std::string design(std::string_view more) { return fmt::format("{}{}{}", kSmallDesign, kTexts, more); }

void writeFiles(const PreparedSave& save) {
    save.assets().write("res/robot/level.json", "{}");
    // The level and the three maps name one file, so rewriting that file changes the waves of
    // every battle at once.
    save.assets().write("waves/waveInfo.json", R"({"level": [{"level": 1, "file": "waves/all.json"}],
        "map1": {"file": "waves/all.json"}, "map_forest": {"file": "waves/all.json"},
        "map_dungeon": {"file": "waves/all.json"}})");
    // The default waves. A test that wants others calls writeWaves after this function, since the
    // last write wins.
    writeWaves(save, R"({"boss": "", "boss_delay": 1,
                   "creeps": [{"name": "Monster_Rat", "number": 2, "delay": 1, "arrange": 1}]})");
}

void writeWaves(const PreparedSave& save, std::string_view waves) {
    // Doubled braces stand for single ones in fmt. Several waves can be passed at once if commas
    // separate them, as they land inside one JSON array.
    save.assets().write("waves/all.json", fmt::format(R"({{"waves": [{}]}})", waves));
}

// Each lambda dresses a model object that definePrefab then reads, so only tags and component data
// carry over to the units made later.
void defineUnits() {
    const auto definePrefab = &TestWorld::definePrefab;
    definePrefab("Robot", [](GameObject& robot) {
        // Must come first: it adds the LevelComp that the next line looks up.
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
    // These carry skills only: they have no body, team or tag, so they take no part as fighters.
    for (const char* name : {"SkillPoint_Empty", "Fame_Empty", "Merchandise_Empty", "Reward_Balloon"})
        definePrefab(name, [](GameObject& holder) { holder.add<SkillManagerComp>(); });

    for (const char* name : {"Monster_Rat", "Monster_Snowman"})
        definePrefab(name, [](GameObject& monster) { makeMonster(monster, Tag::Ground); });
    definePrefab("Monster_Bat", [](GameObject& monster) { makeMonster(monster, Tag::Flying); });
    // A boss is as weak as a rat, with 10 health at the start; the tag alone sets it apart.
    for (const char* name : {"Boss_Jaw", "Boss_Anubis", "Boss_Spider_Queen"})
        definePrefab(name, [](GameObject& boss) { makeMonster(boss, Tag::Boss); });
    definePrefab("MaterialRepresent", [](GameObject& pickUp) {
        pickUp.addTag(Tag::PickUp);
        pickUp.add<TransformComp>();
        pickUp.add<PhysicsComp>();
        pickUp.add<LootComp>();
        pickUp.add<SelfTouchComp>()->setSize({10, 10});
        pickUp.add<DestroyComp>()->setDelayTime(kPickUpSeconds);
    });
}

// The manager gets its components before any event goes out, so those that listen are there to
// hear it. The robot is loaded last, at the level the account holds.
GameObjectPtr enter() {
    const BrindorGame& game = BrindorGame::instance();
    QuestManager::instance().loadQuest();
    GameObjectPtr manager = GameManager::instance().createGameObject();
    manager->add<BrindorManagerComp>();
    manager->add<SpawnWaveComp>();
    manager->add<AutoPlayComp>();
    publish(InitGameEvent{});
    publish(ReloadRobotEvent{.level = game.account.getRobotLevel()});
    return manager;
}

} // namespace ferrowick::test::small_field
