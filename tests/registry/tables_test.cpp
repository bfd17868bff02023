/*
 * Checks the tables by which components, systems and behaviours are made from their names or
 * numbers. Every registered component is filled with made-up values and must give them back after
 * JSON, cloning and reading in again. The systems are checked for their fixed order and for
 * loading once each, and the behaviours for exact names. The counts and the list of systems are
 * written out here, so adding or moving an entry means changing this code as well.
 */
#include "ai/fsm_factory.h"
#include "ai/state_logic.h"
#include "core/data/json.h"
#include "core/data/json_writer.h"
#include "core/ecs/component_factory.h"
#include "core/ecs/game_system.h"
#include "core/ecs/system_factory.h"
#include "core/physics/physics_system.h"
#include "core/prefab/game_prefab.h"
#include "support/captured_log.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ferrowick {
namespace {

// Joins the test base with the shared test world, so each test gets a new world of its own.
struct CoreTables : testing::Test, test::TestWorld {};

/// A value of the field's kind that differs from its start value and from that of every other field.
/// Numbers fall with the position, so that a current value lies below the maximum listed before it.
ComponentDataHandler variedValue(std::string_view component, ComponentDataHandler value, int position) {
    // The shaders take their uniforms only while a program is applied, and an emitter cannot be mirrored.
    if (value.getName() == "FloatFirst" || value.getName().starts_with("VecTwo") ||
        (component == "SubParticleComp" && value.getName() == "IsFlipped"))
        return value;

    // The first field gets 90 and the second 89, with 90.5 and 89.5 for decimals. A maximum listed
    // before its current value is therefore the larger of the two, and a setter that limits the
    // current value leaves it unchanged.
    const int number = 90 - position;
    const auto decimal = static_cast<float>(number) + 0.5f;
    switch (value.getType()) {
    case ComponentDataType::String: value.setData("text" + std::to_string(number)); break;
    case ComponentDataType::Bool: value.setData(!value.get_bool()); break;
    case ComponentDataType::Int:
    // An enum takes the plain number too, even where none of its names has that value, since only
    // the way there and back is tested.
    case ComponentDataType::Enum: value.setIntData(number); break;
    case ComponentDataType::IntList: value.setListIntData({number, 1}); break;
    case ComponentDataType::StringList: value.setListStringData({std::to_string(number), "b"}); break;
    default:
        // Each further axis is one higher than the last, so swapped axes would show. A three-axis
        // field at position 2 gets 88.5, 89.5 and 90.5, while a single decimal uses the first axis
        // alone.
        Vec4 axes(decimal, 0, 0, 0);
        for (int axis = 1; axis < axisCountOf(value.getType()); ++axis)
            axes[axis] = decimal + static_cast<float>(axis);
        value.setVecData(axes);
    }
    return value;
}

std::string jsonOf(const GameComponent& component) {
    // Wraps the component in an array of one entry, the form that ComponentPrefabData::readAll
    // takes back further down.
    const ComponentPrefabData entry(static_cast<int>(component.getStaticIndex()), component.getName(),
                                    component.getData());
    return JsonWriter().array(std::vector{entry}).text();
}

TEST_F(CoreTables, EveryComponentKeepsItsFieldsThroughValuesJsonAndCloning) {
    // Fields that name files are given texts such as "text90", so the log is captured for as long
    // as the loop sets them.
    const test::CapturedLog madeUpFileNames;
    const ComponentFactory& factory = ComponentFactory::instance();
    ASSERT_EQ(factory.getAllComponentsName().size(), 195u);

    // The names are listed in the order of their indexes. Counting up before each use gives the
    // first name 0 and the last 194, and each component must report that same number.
    int number = -1;
    for (const std::string_view name : factory.getAllComponentsName()) {
        SCOPED_TRACE(name);
        const ComponentPtr component = factory.createComponent(++number);
        ASSERT_TRUE(component);
        EXPECT_EQ(component->getName(), name);
        EXPECT_EQ(static_cast<int>(component->getStaticIndex()), number);

        std::vector<ComponentDataHandler> values;
        std::set<std::string> fieldNames;
        for (const ComponentDataHandler& start : component->getData()) {
            // The position has to be taken before emplace_back lengthens the list, as it is both
            // the field's index and the source of its value.
            const int position = static_cast<int>(values.size());
            component->setData(position, values.emplace_back(variedValue(name, start, position)));
            // The insertion fails on a repeated name, which would make two fields of one component
            // impossible to tell apart in JSON.
            EXPECT_TRUE(fieldNames.insert(start.getName()).second) << start.getName();
        }
        const std::string json = jsonOf(*component);
        // The expected text is built from the values handed in and not from the component, so a
        // field that was ignored, changed or stored under another index shows here. The clone and
        // the entry read back are then held against the same text.
        EXPECT_EQ(json, JsonWriter().array(std::vector{ComponentPrefabData(number, std::string(name), values)}).text());
        EXPECT_EQ(jsonOf(*component->clone()), json);
        const auto entries = ComponentPrefabData::readAll(JsonDocument::parse(json, name).root(), name);
        EXPECT_EQ(jsonOf(*entries.at(0).createComponent()), json);
    }
    EXPECT_EQ(factory.createComponent(-1), nullptr);
    // The last valid index is 194, so 195 is the first one past the end.
    EXPECT_EQ(factory.createComponent(195), nullptr);
}

TEST_F(CoreTables, SystemsRunOnceEachWithTheNamedOnesFirst) {
    const SystemFactory& factory = SystemFactory::instance();
    ASSERT_EQ(factory.getRows().size(), 135u);
    // The requests include a repeated name and one in the wrong case. The repeat must not add a
    // second PhysicsSystem, and "actionsystem" must not move ActionSystem from its place in the
    // table.
    for (const char* name : {"PhysicsSystem", "PhysicsSystem", "LogicSystem", "actionsystem"})
        factory.addSystem(name);
    factory.loadAll();
    // Loading a second time must add nothing.
    factory.loadAll();

    std::vector<std::type_index> expected{typeid(PhysicsSystem)};
    for (const SystemFactory::Row& row : factory.getRows()) {
        // PhysicsSystem already stands at the front because it was named. LogicSystem is left out
        // because no instance of it is expected, even though it was asked for. That makes 134
        // running systems from 135 rows.
        if (row.name != "PhysicsSystem" && row.name != "LogicSystem")
            expected.push_back(row.systemClass.key);
    }
    std::vector<std::type_index> running;
    for (const auto& system : SystemManager::instance().getSystems()) {
        const GameSystem& instance = *system;
        // On a reference to a polymorphic class, typeid gives the class of the actual object,
        // which can be compared with the key stored in the row.
        running.emplace_back(typeid(instance));
    }
    EXPECT_EQ(running, expected);
}

// Systems hear each event in this order, so it is the order of every hit's modifiers: a swap of two rows changes the
// damage of hits.
TEST_F(CoreTables, SystemsStandInTheOrderOfTheRules) {
    std::istringstream order(R"(
        ActionSystem AnimatorSystem CollisionSystem CParticleSystem FSMSystem LogicSystem PhysicsSystem
        ShaderDestroySystem ShaderSystem SubSpriteSystem BuffTauntSystem CharmSystem FearSystem FreezeSystem
        RootSystem StunSystem TauntSystem BuffStunEffectViralSystem ChangeAnimDurationSystem
        CreateMonsterInAirSystem CreateObjectWhenExplosionSystem GoreSystem KnockOutSystem LinkEffectSystem
        MakeBlindSystem SpinSystem AfterImpactSystem AISystem ArmorSystem AttackBlockedSystem AttackSystem
        AutoPlaySystem BlockDamageSystem BonusDamageAttackingSystem BreakSystem BuffBlockDamageSystem
        BuffContinuousShotSystem BuffCreateDoubleObjectSystem BuffCreateObjectSystem BuffCurrentCoolDownSystem
        BuffDamnationSystem BuffEffectViralSystem BuffElementSystem BuffEnergyRegenSystem
        BuffGiveLootWhenDeadSystem BuffHealRegenSystem BuffKOSystem BuffLootSystem BuffMissSystem
        BuffMultiShotSystem BuffPenetrationShotSystem BuffSkillEnergySystem BurrowSystem BrindorManagerSystem
        CombatSystem CreateCollisionBoxSystem CreateObjectFollowSystem CriticalSystem CurveMoveSystem
        CustomPhysicSystem DamageSystem DestroyAfterGroundedSystem DestroySystem EffectMovementSystem EffectSystem
        EffectViralSystem ElementSystem EnergyRegenSystem EnergyStealSystem EnergySystem EvasionSystem
        ExplosionSystem ExplosionWhenDeadSystem ExtraArmorSystem ExtraAttackSpeedSystem ExtraCoolDownSystem
        ExtraDamageSystem ExtraElementSystem ExtraHealSystem ExtraLifeTimeSystem ExtraMovementSystem FollowerSystem
        ForceSystem FxLootSystem GenerateFxSystem GraphicFireStraightSystem GroundedSystem HeadbuttSystem
        HealRegenSystem HealSystem HpRemoveSystem IceElementEffectSystem IgnoreArmorSystem ImmortalSystem
        IncreaseArmorSystem IncreaseAttackSpeedSystem IncreaseBonusDamageSystem IncreaseDamageSystem
        InvisibleSystem LaserFireGroundSystem LifeStealSystem LifeTimeSystem LightningStrikeSystem LootByHitSystem
        LootSystem MissSystem ModifyRangeAttackSystem MovementSystem OwnerSystem PenetrationSystem
        PoisonDamageSystem PoisonElementEffectSystem QuestSystem RageSystem ReflectDamageSystem RefObjCreatedSystem
        RetrieveSystem ReviveSystem RocketMovementSystem RotateSystem SelfTouchSystem ShadowSystem
        SkillBlockedSystem SkillManagerSystem SkillSystem SpawnWaveSystem StatusSystem TakeKnockBackSystem
        TeleportSystem TouchManagerSystem TriggerSystem UntargetSystem UpdatePhysicSystem WindElementEffectSystem
        ZOrderSystem
    )");
    std::vector<std::string> expected;
    // Reading word by word skips spaces and line breaks, so the layout of the list above is free
    // and only its order counts.
    for (std::string name; order >> name;)
        expected.push_back(name);
    std::vector<std::string> rows;
    for (const SystemFactory::Row& row : SystemFactory::instance().getRows())
        rows.push_back(row.name);
    EXPECT_EQ(rows, expected);
}

TEST_F(CoreTables, BehavioursAreMadeByTheirExactNames) {
    const FSMFactory& factory = FSMFactory::instance();
    EXPECT_EQ(factory.getAllStateNames().size(), 24u);
    EXPECT_TRUE(factory.createState("AIIdleMove"));
    // An empty name, a wrong case, a trailing space and a name cut short must each give no state,
    // so the lookup neither trims nor completes what it is given.
    for (const char* unknown : {"", "aiidle", "AIIdle ", "AIIdleMov"})
        EXPECT_FALSE(factory.createState(unknown));
}

} // namespace
} // namespace ferrowick
