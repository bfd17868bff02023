/*
 * Follows battles from their start to victory, defeat or interruption, and checks what each ending
 * leaves in the save and on the field. A test sets up the save, calls enter(), publishes
 * BeginBattleEvent and lets time run, killing units by hand or fighting to the end. The endings
 * gather in one list that grows over the whole test, so tests with several battles compare its
 * length or look at the account instead of the first entry.
 */
#include "components/combat/auto_play.h"
#include "support/battlefield.h"

namespace ferrowick {
namespace {

struct BattleLifecycle : test::Battlefield {
    std::string savedAccount() const {
        // The result reads as "wave,coins,gems". The casts allow a comparison with whole numbers.
        return save.read("SELECT Wave, CAST(Coin AS INT), CAST(Gem AS INT) FROM Account");
    }
};

TEST_F(BattleLifecycle, AWaveIsWonOnceSpawningIsOverAndTheFieldIsClear) {
    save.atWave(3).withCoins(100).withGems(0);
    enter();
    runFor(1);
    EXPECT_TRUE(ends.empty()) << "an empty field before the battle is no victory";

    publish(BeginBattleEvent{});
    runFor(0.1f);
    std::ranges::for_each(tagged(Tag::Monster), kill);
    runFor(0.8f);
    EXPECT_TRUE(ends.empty()) << "more may come";
    // The kills have already happened, but the account is untouched: loot is written when the
    // battle ends.
    EXPECT_EQ(savedAccount(), "3,100,0");

    // A changed speed is set on purpose, to see below that the end of the battle puts it back to
    // 1.
    engine::stage().setTimeScale(1.8f);
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_EQ(ends[0].typeEnd, BattleEnd::Victory);
    EXPECT_TRUE(ends[0].isNoPet && ends[0].isRobotFullHp && ends[0].isAllHeroAlive);
    // Wave 3 becomes 4, the 14 coins of the battle join the 100 already owned, and one gem is
    // added.
    EXPECT_EQ(savedAccount(), "4,114,1");
    EXPECT_EQ(game().battleData.getCoinTotal(), 14);
    EXPECT_EQ(engine::stage().timeScale(), 1);

    runFor(1);
    // The battle is already over, so interrupting it must not report a second end.
    publish(InterruptBattleEvent{});
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(BattleLifecycle, ASkipAdvancesOnlyItsOwnBattleAndAReplayNone) {
    save.atWave(37);
    enter();
    publish(BeginBattleEvent{});
    publish(UpgradeWaveEvent{.waveOffset = 10, .multiplier = 1.3f, .waveStep = 10});
    ASSERT_TRUE(fightToTheEnd());
    // The skip replaces the usual step of one wave: 37 + 10 gives 47, not 48. The next win adds
    // just 1, so the offset does not carry over to another battle.
    EXPECT_EQ(game().account.getWave(), 47);

    publish(BeginBattleEvent{});
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_EQ(game().account.getWave(), 48);

    publish(BeginBattleEvent{.isReplay = true});
    // A replay is fought on the wave before the account's, 48 - 1 = 47, and winning it leaves the
    // account at 48.
    EXPECT_EQ(wave().getCurrentWave(), 47);
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_EQ(game().account.getWave(), 48);
}

TEST_F(BattleLifecycle, TheRobotsDeathLosesTheBattleAndSweepsTheField) {
    save.withCoins(0).withGems(0).withAccount("IsUnlockedFame", 1).withAccount("FameBeastLevel", 3);
    enter();
    publish(AddCharacterEvent{.slotType = SlotType::Hero, .slotIndex = 1, .characterId = "Hero_Knight"});
    publish(AddCharacterEvent{.slotType = SlotType::Pet, .slotIndex = 1, .characterId = "Pet_Owl"});
    publish(BeginBattleEvent{});
    EXPECT_EQ(named("Fame_Peasant").at(0)->get<DamageComp>()->getDamage(), 12);
    runFor(0.1f);
    // The three die without any time passing between them, and each death spoils or settles
    // something: the monster pays its loot, the hero clears isAllHeroAlive and the robot decides
    // the battle.
    for (const GameObjectPtr& unit : {tagged(Tag::Monster).at(0), tagged(Tag::Hero).at(0), robot()})
        kill(unit);
    runFor(0.1f);

    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].typeEnd, BattleEnd::Defeat);
    EXPECT_FALSE(ends[0].isNoPet || ends[0].isRobotFullHp || ends[0].isAllHeroAlive);
    // The 7 coins of the single kill are kept, but neither the wave nor the gems move.
    EXPECT_EQ(savedAccount(), "1,7,0");
    // The sweep may come some time after the end is reported, so the field is given two seconds to
    // empty.
    runFor(2);
    EXPECT_TRUE(tagged(Tag::BattleOnly).empty());
}

TEST_F(BattleLifecycle, DyingWithTheLastEnemyIsADefeatThatKeepsTheWave) {
    save.withCoins(0).withGems(0);
    enter();
    publish(BeginBattleEvent{});
    // Two seconds let the spawning finish, so that the kills below really take the last enemies.
    runFor(2);
    std::ranges::for_each(tagged(Tag::Monster), kill);
    kill(robot());
    runFor(0.1f);
    EXPECT_EQ(ends.at(0).typeEnd, BattleEnd::Defeat);
    // The ending is a defeat, yet the wave rises from 1 to 2 and the gem is paid as after a
    // victory.
    EXPECT_EQ(savedAccount(), "2,14,1");
}

TEST_F(BattleLifecycle, AnInterruptionEndsAtOnceAndKeepsTheLootButNotTheStatistics) {
    save.withCoins(0).withGems(0);
    enter();
    publish(BeginBattleEvent{});
    runFor(0.1f);
    kill(tagged(Tag::Monster).at(0));
    // One step lets the death pay its coins before the interruption closes the battle; no time
    // runs after that, as the end is expected at once.
    step();
    publish(InterruptBattleEvent{});

    EXPECT_EQ(ends.at(0).typeEnd, BattleEnd::Interrupted);
    EXPECT_EQ(savedAccount(), "1,7,0");
    EXPECT_EQ(game().battleData.getCoinEarn(), 0);
    EXPECT_TRUE(tagged(Tag::Monster).empty());
}

TEST_F(BattleLifecycle, EachOtherModeHasItsOwnGoalAndLeavesTheCampaignAlone) {
    // The boss stands on the field from the start and one rat follows, so killing the boss alone
    // does not clear the field.
    writeWaves(R"({"boss": "", "boss_delay": 1,
        "creeps": [{"name": "Monster_Rat", "number": 1, "delay": 1, "arrange": 1}],
        "init": [{"name": "Boss_Jaw", "position": {"x": 1200, "y": 250, "z": 0}, "boss": true}]})");
    save.withGems(0);
    enter();

    const struct {
        BattleMode mode;
        bool isWonByBoss;
        bool isWonByClearing;
    } cases[] = {{BattleMode::Castle, true, true},
                 {BattleMode::Dungeon, true, true},
                 {BattleMode::Forest, false, true},
                 {BattleMode::Endless, false, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.mode));
        const std::size_t endsBefore = ends.size();
        publish(BeginBattleEvent{.battleMode = expected.mode});
        runFor(2);
        kill(tagged(Tag::Boss).at(0));
        runFor(0.1f);
        EXPECT_EQ(ends.size() > endsBefore, expected.isWonByBoss);
        // The || skips fightToTheEnd() when the boss's death has already ended the battle. Endless
        // is expected to return false here, which leaves its battle running, so it has to stay the
        // last case.
        EXPECT_EQ(expected.isWonByBoss || fightToTheEnd(), expected.isWonByClearing);
    }
    EXPECT_EQ(save.read("SELECT Wave, CAST(Gem AS INT) FROM Account"), "1,0");
}

TEST_F(BattleLifecycle, TheResultsAreSavedWhollyOrNotAtAll) {
    enter();
    const std::string before = save.dump();
    // Each round makes a later write fail, until the number exceeds the writes that saving needs
    // and the round succeeds. That covers each write in turn without the test knowing how many
    // there are.
    for (int failingWrite = 1;; ++failingWrite) {
        SCOPED_TRACE(failingWrite);
        publish(InitGameEvent{});
        publish(BeginBattleEvent{});
        publish(TakeLootEvent{.lootId = 2, .lootType = LootType::Material, .value = 3});
        publish(TakeLootEvent{.lootId = 5, .lootType = LootType::CommonItem, .value = 1});
        game().battleData.updateDamage("Archer_1", 40);
        save.failWrite(failingWrite);
        ASSERT_TRUE(fightToTheEnd());
        if (!save.hasWriteFailed())
            break;
        // A failed round must leave both the file and the account in memory as they were, and add
        // one notice. The ASSERT forms stop the test at the first broken round, which would
        // otherwise spoil the next.
        ASSERT_EQ(save.dump(), before);
        ASSERT_EQ(game().account.getWave(), 1);
        ASSERT_EQ(std::ssize(save.notices()), failingWrite);
    }
    EXPECT_EQ(save.read("SELECT Wave FROM Account"), "2");
    // The loot is taken again in each round, so 3 and not a multiple of it shows that the failed
    // rounds left nothing behind.
    EXPECT_EQ(save.read("SELECT Quantity FROM Material WHERE Id = 2"), "3");
    EXPECT_EQ(save.read("SELECT Quantity FROM CommonItem WHERE Id = 5"), "1");
    EXPECT_EQ(save.read("SELECT CurrentValue FROM QuestCondition WHERE QuestId = 21"), "40");
}

TEST_F(BattleLifecycle, AutoPlayGetsTheOptionsThatTheFameRankAllows) {
    enter();
    game().account.setIsUnlockedFame(true);
    game().account.setFame(3);
    // The same component is read after both events, so the options have to be changed in place.
    const auto* autoPlay = manager->get<AutoPlayComp>();
    publish(ChangeAutoEvent{.isAuto = true});
    EXPECT_TRUE(autoPlay->getIsAutoUseSkill());
    EXPECT_FALSE(autoPlay->getIsAutoUseSkillBetter() || autoPlay->getIsAutoCollectMaterial());
    publish(ChangeAutoEvent{.isAuto = false});
    EXPECT_FALSE(autoPlay->getIsAutoUseSkill());
}

TEST_F(BattleLifecycle, NothingHappensOnceTheManagerIsGone) {
    enter();
    publish(BeginBattleEvent{});
    // The manager goes before any time has passed in the battle, so nothing may spawn or end from
    // here on, not even through the events that follow.
    manager->selfRemove();
    publish(BeginBattleEvent{});
    publish(ReloadArcherEvent{.level = 3});
    runFor(2);
    publish(InterruptBattleEvent{});
    EXPECT_TRUE(ends.empty() && tagged(Tag::Archer).empty() && tagged(Tag::Monster).empty());
}

} // namespace
} // namespace ferrowick
