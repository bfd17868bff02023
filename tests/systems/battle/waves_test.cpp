/*
 * The tests here start battles by publishing BeginBattleEvent, let simulated time pass with
 * runFor, and compare the recorded events and the objects in play with numbers worked out by hand.
 * Wave choice, formations, special monsters and the last balloon rolls are checked by calling
 * their functions directly, without playing a battle through. The spawning tests share a fixture
 * whose wave file holds two groups and a boss, and a test that needs other groups writes its own
 * file before enter(). Recorders and scripted rolls must be in place before the step they are
 * meant to catch.
 */
#include "components/combat/level.h"
#include "components/effects/creation.h"
#include "components/effects/loot.h"
#include "core/build_keys.h"
#include "core/data/data_file.h"
#include "core/physics/physics_comp.h"
#include "support/battlefield.h"
#include "systems/battle/formations.h"
#include "systems/battle/spawn_wave_system.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace ferrowick {
namespace {

using test::positionOf;

// The doubled braces come out of fmt as single ones. With no creeps in the wave, the boss name is
// the label by which a test tells which wave was picked.
std::string waveNamed(std::string_view boss) {
    return fmt::format(R"({{"boss": "{}", "boss_delay": 1, "creeps": []}})", boss);
}

using BattleWaveFiles = test::Battlefield;

TEST_F(BattleWaveFiles, TheWaveNumberOrTheMapChoosesTheFileAndTheWave) {
    const auto writeTwiceEncrypted = [this](std::string_view path, const std::string& json) {
        save.assets().write(path, CoreUtils::encrypt(CoreUtils::encrypt(json, dataFileKey()), dataFileKey()));
    };
    // An entry applies from its level upwards until a later entry with a file takes over. Level 50
    // names no file, so wave 99 still reads "a", while wave 300 reaches "gone", which is not
    // written, and so finds nothing.
    writeTwiceEncrypted("waves/waveInfo.json", R"({"map_forest": {"file": "b"}, "map1": {}, "level": [
        {"level": 1, "file": "a"}, {"level": 50}, {"level": 100, "file": "b"}, {"level": 300, "file": "gone"}]})");
    writeTwiceEncrypted("a", fmt::format(R"({{"waves": [{}, {}]}})", waveNamed("a1"), waveNamed("a2")));
    writeTwiceEncrypted("b", fmt::format(R"({{"waves": [{}, 7, {}]}})", waveNamed("b1"), waveNamed("b3")));

    using enum BattleMode;
    // Wave mode counts from one and wraps round the list: wave 102 in "b" is (102 - 1) % 3 = 2,
    // hence "b3", and wave 0 lands on the last wave of "a". Wave 101 hits the bare 7, which still
    // counts as a wave but has an empty boss. Forest picks by map index, also from one, but
    // without wrapping, so maps 0 and 4 find nothing in a list of three.
    const struct {
        BattleMode mode;
        int wave;
        int mapIndex;
        std::string_view boss;
    } cases[] = {{Wave, 0, 0, "a2"},      {Wave, 1, 0, "a1"},     {Wave, 99, 0, "a1"},    {Wave, 101, 0, ""},
                 {Wave, 102, 0, "b3"},    {Wave, 103, 0, "b1"},   {Wave, 300, 0, "none"}, {Endless, 102, 0, "b1"},
                 {Forest, 1, 3, "b3"},    {Forest, 1, 4, "none"}, {Forest, 1, 0, "none"}, {Castle, 1, 1, "none"},
                 {Dungeon, 1, 1, "none"}, {Wave, 2, 0, "a2"}};
    WaveLibrary library;
    for (const auto& expected : cases) {
        MapData map;
        map.setMapIndex(expected.mapIndex);
        const auto found = library.findWave(expected.mode, expected.wave, &map);
        // "none" marks an empty result, which must stay distinct from a wave found with an empty
        // boss name. The pointer difference prints the index of the failing row.
        EXPECT_EQ(found ? found->boss : "none", expected.boss) << &expected - cases;
    }
}

TEST_F(BattleWaveFiles, ABattleWithoutAWaveIsInterruptedAndOneWithoutGroupsIsOverAtOnce) {
    // The number of the one creep is given as text, and the test expects this wave to count as one
    // without groups.
    writeWaves(R"({"boss": "", "boss_delay": 1, "endless": 1, "creeps": [{"name": "Monster_Rat", "number": "2"}]})");
    enter();
    // No wave is found for this Forest map, so the battle ends as Interrupted, and the plain
    // battle after it can begin straight away.
    game().maps[0].setMapIndex(2);
    publish(BeginBattleEvent{.battleMode = BattleMode::Forest, .map = &game().maps[0]});
    runFor(0.1f);
    publish(BeginBattleEvent{});
    runFor(0.1f);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].typeEnd, BattleEnd::Interrupted);
    EXPECT_EQ(ends[1].typeEnd, BattleEnd::Victory);
}

TEST(BattleFormation, MonstersShareTheRoadAndTakeTheirGroupsShape) {
    using enum Arrangement;
    // The heights fit a road 200 deep from y 150, cut into strips of whole-number depth with one
    // unit in the middle of each. Five units give strips of 40 and start at 170; nine give strips
    // of 22 and end at 150 + 11 + 8 * 22 = 337. The unknown arrangement 9 falls back to the
    // positions of Line.
    const std::pair<Arrangement, std::vector<float>> cases[] = {
        {Ambush, {1150, 1130, 1110, 1090, 1070}},    {Line, {1400, 1400, 1400, 1400, 1400}},
        {Arrowhead, {1460, 1430, 1400, 1440, 1480}}, {Crescent, {1440, 1470, 1500, 1460, 1420}},
        {Slant, {1600, 1560, 1520, 1480, 1440}},     {Arrangement{9}, {1400, 1400, 1400, 1400, 1400}}};
    for (const auto& [arrangement, xs] : cases) {
        // The multiplier scales the number and the result is rounded to the nearest: 4 * 1.2 = 4.8
        // makes five units, while 1 * 0.4 further down makes none.
        const auto units = arrangeGroup({.name = "Rat", .number = 4, .arrange = arrangement}, 1.2f);
        ASSERT_EQ(units.size(), xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_EQ(units[i].position, Vec3(xs[i], 170 + 40 * i, 0));
            EXPECT_EQ(units[i].delay > 0, arrangement == Ambush);
        }
    }
    EXPECT_EQ(arrangeGroup({.name = "Rat", .number = 9}, 1).back().position.y, 337);
    EXPECT_TRUE(arrangeGroup({.name = "Rat", .number = 1}, 0.4f).empty());
}

TEST(BattleFormation, SpecialMonstersTakeTurnsFromWave300) {
    std::vector<std::string> planned;
    // Starting at 290 proves that nothing is planned before 300. The three names come round in a
    // fixed order although the gaps between their waves vary (3, 5, 2, 5, 3, 5).
    for (int wave = 290; wave <= 323; ++wave) {
        if (const auto special = planSpecialMonster(wave))
            planned.push_back(fmt::format("{} {}", wave, special->name));
    }
    EXPECT_THAT(planned, testing::ElementsAre("300 Monster_Catapult", "303 Monster_Infinity", "308 Monster_Mage",
                                              "310 Monster_Catapult", "315 Monster_Infinity", "318 Monster_Mage",
                                              "323 Monster_Catapult"));
}

struct BattleSpawning : test::Battlefield {
    BattleSpawning() {
        writeWaves(R"({"boss": "Boss_Jaw", "boss_delay": 2, "creeps": [
            {"name": "Monster_Rat", "number": 3, "delay": 2, "arrange": 1},
            {"name": "Monster_Bat", "number": 1, "delay": 6, "arrange": 1}]})");
    }
    static SpawnWaveSystem& spawner() { return *SystemManager::instance().getSystem<SpawnWaveSystem>(); }
    static GameObjectPtr ask(const char* name) { return spawner().createMonster(name, {}, Height::AsGiven); }
    static int levelOf(const GameObjectPtr& monster) { return monster->get<LevelComp>()->getLevel(); }

    // Recording starts while the fixture is being built, so the announcement of the very first
    // battle is caught too.
    const std::vector<WaveEvent>& announced = record<WaveEvent>();
};

TEST_F(BattleSpawning, GroupsComeInTurnAndTheBossShortlyBeforeTheEnd) {
    save.atWave(11);
    enter();
    const auto& progress = record<WaveProgressEvent>();
    publish(BeginBattleEvent{});
    // The duration is the sum of the group delays, 2 + 6 = 8 seconds.
    EXPECT_EQ(std::pair(announced.at(0).wave, announced[0].duration), std::pair(11, 8.f));

    runFor(1.9f);
    ASSERT_EQ(tagged(Tag::Monster).size(), 3u);
    const GameObjectPtr rat = tagged(Tag::Monster)[0];
    // Three units get strips of 66, so the third stands at 150 + 33 + 2 * 66 = 315.
    EXPECT_EQ(positionOf(rat), Vec3(1400, 315, 0)) << "the last of a group comes first";
    EXPECT_EQ(rat->get<AIComp>()->getIdlePosition(), Vec3(1200, 315, 0));
    EXPECT_EQ(std::pair(hpOf(rat), rat->get<DamageComp>()->getDamage()), std::pair(25.f, 5.f));

    runFor(4);
    EXPECT_EQ(positionOf(named("Monster_Bat").at(0)).z, 200);
    EXPECT_EQ(announced.size(), 1u);

    // The boss is due boss_delay before the end, at 8 - 2 = 6 seconds. The clock stood at 5.9 and
    // now passes it, which brings the second announcement.
    runFor(0.2f);
    EXPECT_EQ(announced.at(1).bossHp, 25);
    EXPECT_FALSE(wave().getIsFinishSpawn());
    // Recording begins after the boss has arrived, so the first entry is the one caused by the
    // change of hit points below.
    const auto& bossBar = record<UpdateBossHudEvent>();
    announced[1].boss->get<HealComp>()->setCurrentHP(15);
    EXPECT_EQ(bossBar.at(0).currentHp, 15);

    runFor(5);
    EXPECT_TRUE(wave().getIsFinishSpawn());
    EXPECT_EQ(tagged(Tag::Monster).size(), 5u);
    // The last progress report stands at the arrival of the boss, although the battle has run on
    // for about five more seconds.
    EXPECT_NEAR(progress.back().elapsed, 6, 0.05f);
}

TEST_F(BattleSpawning, LateWavesLastLongerAndTheEndlessBattleForEver) {
    enter();
    // Up to wave 1000 the file's 8 seconds hold. Beyond it the duration is 75 seconds plus 0.05
    // for each wave over 1000, up to 90: wave 1200 gives 75 + 10 = 85, and wave 1400 would give 95
    // but is held at 90.
    for (const auto& [number, seconds] : {std::pair{1000, 8.f}, {1001, 75.05f}, {1200, 85.f}, {1400, 90.f}}) {
        wave().setCurrentWave(number);
        publish(BeginBattleEvent{});
        EXPECT_FLOAT_EQ(announced.back().duration, seconds);
    }
    publish(BeginBattleEvent{.battleMode = BattleMode::Endless});
    runFor(100, 0.25f);
    EXPECT_FALSE(wave().getIsFinishSpawn());
    // The file is played over and over. One pass takes 8 seconds and brings one bat, so 100
    // seconds leave room for about twelve. The boss it names does not come in this mode.
    EXPECT_GT(named("Monster_Bat").size(), 10u);
    EXPECT_TRUE(tagged(Tag::Boss).empty());
}

TEST_F(BattleSpawning, ASkipBringsMoreAndStrongerMonstersAndABoss) {
    writeWaves(R"({"boss": "", "boss_delay": 1,
                   "creeps": [{"name": "Monster_Rat", "number": 7, "delay": 2, "arrange": 0}]})");
    enter();
    publish(BeginBattleEvent{});
    // The skip is published before any time passes, so it already applies to the first group: 7 *
    // 1.3 = 9.1 makes nine rats. It also brings a boss although the file names none.
    publish(UpgradeWaveEvent{.waveOffset = 20, .multiplier = 1.3f, .waveStep = 20});
    runFor(3);
    EXPECT_EQ(named("Monster_Rat").size(), 9u);
    EXPECT_EQ(levelOf(tagged(Tag::Boss).at(0)), 5);
}

TEST_F(BattleSpawning, TheFirstBalloonIsCertainOnlyOnce) {
    save.atWave(4);
    enter();
    publish(BeginBattleEvent{});
    runFor(4.9f);
    EXPECT_TRUE(named("Reward_Balloon").empty());
    runFor(3);
    EXPECT_EQ(named("Reward_Balloon").size(), 1u);

    // The certain balloon has been used up by now, so the rolls decide: a 2 gives none and a 1
    // gives one.
    scriptRolls({2, 1});
    EXPECT_FALSE(planRewardBalloon(7));
    EXPECT_GE(planRewardBalloon(7).value(), 15);
}

TEST_F(BattleSpawning, TheModeDecidesLevelAndLoot) {
    enter();
    game().getCommonItem(5)->setIsLoot(true);
    game().getCommonItem(6)->setIsLoot(true);
    // Item 5 opens at wave 2, so the Endless row expects item 6 alone beside the -1, though both
    // items are lootable.
    game().getCommonItem(5)->setWaveUnlockLoot(2);
    MapData& map = *game().getMap(2);
    map.setMapIndex(1);
    map.setPower(6);
    map.setPowerIncrease(5);
    map.setCurrentLevel(2);

    using enum BattleMode;
    const struct {
        BattleMode mode;
        int roll;
        int level;
        std::vector<int> lootIds;
    } cases[] = {{Wave, 2, 1, {-1}}, {Endless, 1, 1, {-1, 6}}, {Castle, 1, 4, {}},
                 {Forest, 4, 4, {}}, {Forest, 3, 4, {1}},      {Dungeon, 1, 4, {-1}}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        publish(BeginBattleEvent{.battleMode = expected.mode, .map = &map});
        EXPECT_EQ(PlayAreas::getBoundingArea().size.width, expected.mode == Castle ? 650 : 2000);
        // The rolls are scripted after the battle has begun and just before the monster is made,
        // so that they go to its loot.
        scriptRolls({expected.roll, 0});
        const GameObjectPtr rat = ask("Monster_Rat");
        std::vector<int> lootIds;
        rat->forEach<LootComp>([&](const LootComp& loot) { lootIds.push_back(loot.getLootId()); });
        EXPECT_EQ(levelOf(rat), expected.level);
        EXPECT_EQ(lootIds, expected.lootIds);
    }
}

TEST_F(BattleSpawning, ACarrierDropsOneMonsterIfItHasAnyAndIsGone) {
    enter();
    std::vector<GameObjectPtr> carriers;
    // The second carrier has no cargo. It must leave like the first, but without publishing a
    // request.
    for (const auto& cargo : {std::vector<std::string>{"Monster_Rat"}, {}}) {
        carriers.push_back(addUnit({.team = Team::Enemy, .position = {900, 260, 200}}));
        carriers.back()->add<CreateMonsterInAirComp>([&](CreateMonsterInAirComp& drop) {
            drop.setObjectNames(cargo);
            drop.setDelayTime(1);
        });
    }
    const auto& requests = record<CreateMonsterEvent>();
    // The drop comes after the delay plus the wind-up, so a tenth of a second short of both there
    // must be no request yet.
    runFor(1 + kWindUp - 0.1f);
    EXPECT_TRUE(requests.empty());
    runFor(1);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].position, Vec3(900, 260, 200));
    EXPECT_EQ(named("Monster_Rat").at(0)->get<PhysicsComp>()->getVelocity(), Vec3(-200, 0, 500));
    EXPECT_TRUE(carriers[0]->isRemoved() && carriers[1]->isRemoved());
}

TEST_F(BattleSpawning, TheSnowBattleReplacesTheWaveFilesForOneBattle) {
    definePrefab("SnowWind", [](GameObject& gust) { gust.add<TransformComp>(); });
    save.atWave(16);
    enter();
    // The custom spawner is handed over before the battle begins and is used up by it. The battle
    // at the end of this test is back to the 8 seconds of the wave file.
    spawner().setNextCustomSpawner(std::make_unique<SpawnCustomNoel>());
    publish(BeginBattleEvent{});
    runFor(119, 0.1f);
    EXPECT_FALSE(wave().getIsFinishSpawn());
    runFor(2, 0.1f);
    EXPECT_TRUE(wave().getIsFinishSpawn());

    const auto snowmen = named("Monster_Snowman");
    EXPECT_EQ(snowmen.size(), tagged(Tag::Monster).size());
    // Both counts are checked with a tolerance. Over 120 seconds, 158 snowmen are about one in
    // three quarters of a second, and 12 gusts about one in ten seconds.
    EXPECT_NEAR(snowmen.size(), 158, 4);
    EXPECT_NEAR(named("SnowWind").size(), 12, 2);
    EXPECT_FLOAT_EQ(hpOf(snowmen.at(0)), 9) << "three tenths of the 30 of level 4";

    publish(BeginBattleEvent{});
    EXPECT_EQ(announced.back().duration, 8);
}

} // namespace
} // namespace ferrowick
