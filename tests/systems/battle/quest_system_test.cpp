/*
 * Checks which quest counters move when battle and screen events are published, and when their
 * progress reaches the save. The fixture rewrites the quest tables so that one quest watches each
 * counter, and a condition's id equals its counter's number. Tests publish events, often through
 * fight(), and compare the complete set of nonzero counters, so a counter that moves by mistake
 * fails as well as one that stays still.
 */
#include "engine/base/files.h"
#include "game/quests/quest_manager.h"
#include "support/battlefield.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

namespace ferrowick {
namespace {

using enum QuestParamNameType;

/// The first quest has a condition for every counter, whose id is the counter's number. Those that name a character
/// name the bow.
struct BattleQuests : test::Battlefield {
    // It has to be static, because its result is passed to the base class before any part of the
    // object exists.
    static std::string design() {
        std::string sql = "DELETE FROM QuestCondition;";
        // The loop covers the counters only as long as their numbers run from 1 without gaps and
        // VictoryWithAllHeroes is the last of them.
        for (int type = 1; type <= static_cast<int>(VictoryWithAllHeroes); ++type)
            sql += fmt::format(
                "INSERT INTO QuestCondition(Id, QuestId, Condition, ParamType, ParamValue, ParamNameType)"
                " VALUES({0}, 1, 1, 0, 1, {0});",
                type);
        // The other quests are moved out of the way, so that only quest 1 takes part.
        return sql + "UPDATE Quest SET IsEntryQuest = 0, Wave = 999 WHERE Id <> 1;";
    }

    BattleQuests() : Battlefield(design()) {
        // The conditions can be asked whether they name a character only once they are loaded. The
        // names are therefore written after enter(), and loadQuest() then reads the quests again
        // to pick them up.
        enter();
        for (const QuestCondition& condition : QuestManager::instance().getQuest(1)->conditions)
            save.with("UPDATE QuestCondition SET ConditionObject = ? WHERE Id = ?",
                      {condition.namesCharacter() ? "Gadget_ArrowShooter" : "", condition.getId()});
        QuestManager::instance().loadQuest();
    }

    /// Checks that the save holds just this progress.
    void expectSaved(const std::map<QuestParamNameType, std::int64_t>& progress) const {
        std::vector<std::string> rows;
        // The map is sorted by the counter's number, which matches ORDER BY Id in the query. An
        // empty map gives an empty text, meaning that no counter has moved.
        for (const auto& [type, value] : progress)
            rows.push_back(fmt::format("{},{}", static_cast<int>(type), value));
        EXPECT_EQ(save.read("SELECT Id, CurrentValue FROM QuestCondition WHERE CurrentValue <> 0 ORDER BY Id"),
                  fmt::to_string(fmt::join(rows, ";")));
    }

    static void fight(BattleMode mode, const EndBattleEvent& end) {
        publish(BeginBattleEvent{.battleMode = mode});
        // The figures are entered between the two events, as if they had been earned in the fight.
        // They are booked under Gadget_Twin, while the conditions name Gadget_ArrowShooter; the
        // character counters expected below show that they still count for it.
        BattleData& statistics = game().battleData;
        statistics.updateDamage("Gadget_Twin", 900.7f);
        statistics.updateDamage("Archer_1", 300);
        statistics.updateKill("Gadget_Twin", 10);
        statistics.updateKill("Archer_1", 2);
        statistics.updateSkill("Gadget_Twin", 3);
        statistics.updateBossDead();
        statistics.setCoinEarn(350);
        publish(end);
    }

    /// What one `fight` adds however it ends, and more.
    static auto statisticsAnd(std::map<QuestParamNameType, std::int64_t> progress) {
        // Fractions are dropped, so 900.7 counts as 900, and the totals add the archer: 900 + 300
        // = 1200 damage and 10 + 2 = 12 kills. insert() keeps an entry that the caller has already
        // given.
        progress.insert({{CharacterDamage, 900},
                         {TotalDamage, 1200},
                         {CharacterKills, 10},
                         {TotalKills, 12},
                         {CoinsEarned, 350},
                         {CharacterSkillUses, 3},
                         {TotalSkillUses, 3},
                         {BossesKilled, 1}});
        return progress;
    }
};

TEST_F(BattleQuests, AWonWaveCountsItsFeatsAndItsBestGadgetIsRemembered) {
    game().currentDeck = game().getDeck(2);
    fight(BattleMode::Wave, {.typeEnd = BattleEnd::Victory, .isNoPet = true, .isAllHeroAlive = true});
    // Both upgrades come after the battle, yet each upgrade counter rises by only 1. Gadget_Twin
    // dealt the most damage, so its upgrade is the one that counts as the best gadget's.
    publish(UpgradeCharacterEvent{.character = game().getCharacterData("Gadget_CartonBox")});
    publish(UpgradeCharacterEvent{.character = game().getCharacterData("Gadget_Twin")});
    expectSaved(statisticsAnd({{Victory, 1},
                               {VictoryWithSecondDeck, 1},
                               {VictoryWithoutPets, 1},
                               {VictoryWithAllHeroes, 1},
                               {VictoryWithFewSkills, 1},
                               {CharacterInTopThree, 1},
                               {BestGadgetUpgraded, 1},
                               {CharacterUpgraded, 1}}));
}

TEST_F(BattleQuests, AWonMapIsNoVictory) {
    fight(BattleMode::Forest, {.typeEnd = BattleEnd::Victory, .isNoPet = true});
    // Neither the victory nor the missing pet counts outside the wave mode, but the figures of the
    // fight still do.
    expectSaved(statisticsAnd({{CharacterInTopThree, 1}}));
}

TEST_F(BattleQuests, ADefeatCountsAsOne) {
    fight(BattleMode::Wave, {.typeEnd = BattleEnd::Defeat, .isNoPet = true});
    // isNoPet is set here too, and must not count as a victory without pets.
    expectSaved(statisticsAnd({{Defeat, 1}, {CharacterInTopThree, 1}}));
}

TEST_F(BattleQuests, DeedsOfABattleWaitForItsEndEvenAnInterruptedOne) {
    // One round should yield 12 health, 7 energy and 1 summon: the loss of 5 is not subtracted,
    // healing another object is ignored, and an object without the Summon tag is no summon.
    const auto act = [this] {
        publish(HealChangeEvent{.object = robot(), .value = 12.9f});
        publish(HealChangeEvent{.object = robot(), .value = -5});
        publish(HealChangeEvent{.object = makeObject(), .value = 5});
        publish(EnergyChangeEvent{.object = robot(), .value = 7});
        publish(CreatedObjectEvent{.created = makeObject({}, {Tag::Summon})});
        publish(CreatedObjectEvent{.created = makeObject()});
    };
    // This round comes before the battle and must be lost; if both counted, the health would be 25
    // and not 12.
    act();
    publish(BeginBattleEvent{});
    act();
    expectSaved({});
    fight(BattleMode::Wave, {.typeEnd = BattleEnd::Interrupted});
    // An interruption counts as neither victory nor defeat, and it gives no place in the top
    // three.
    expectSaved(statisticsAnd({{HealthRestored, 12}, {EnergyRestored, 7}, {UnitSummoned, 1}}));
}

TEST_F(BattleQuests, DeedsOnTheScreensAreSavedAtOnce) {
    // Each reload is sent with and without isUpgrade, and a count of 1 shows that a plain reload
    // is no upgrade.
    for (const bool isUpgrade : {false, true}) {
        publish(ReloadArcherEvent{.level = 1, .isUpgrade = isUpgrade});
        publish(ReloadRobotEvent{.level = 1, .isUpgrade = isUpgrade});
    }
    publish(UpgradeSkillPointEvent{});
    publish(UpgradeLevelUserEvent{});
    // Five billion does not fit into 32 bits, so the amount has to stay 64 bits wide all the way
    // to the save.
    publish(CollectTaxEvent{.coin = 5'000'000'000});
    publish(QuestCompleteEvent{});
    // The counter takes pickups, not pieces: a value of 5 counts as 1, and the common item below
    // does not count as a material.
    publish(TakeLootEvent{.lootId = 1, .lootType = LootType::Material, .value = 5});
    publish(TakeLootEvent{.lootId = 1, .lootType = LootType::CommonItem, .value = 5});
    publish(WatchAdsEvent{});
    publish(UpgradeStoneEvent{});
    publish(CollectTreasureEvent{});
    expectSaved({{ArcherUpgraded, 1},
                 {RobotUpgraded, 1},
                 {SkillPointUpgraded, 1},
                 {LevelGained, 1},
                 {TaxCollected, 5'000'000'000},
                 {QuestCompleted, 1},
                 {MaterialPickedUp, 1},
                 {VideoWatched, 1},
                 {StoneUpgraded, 1},
                 {TreasureCollected, 1}});
}

using BattleWithoutGame = test::Arena;

TEST_F(BattleWithoutGame, ItsEndOpensNoSave) {
    publish(BeginBattleEvent{});
    publish(EndBattleEvent{.typeEnd = BattleEnd::Victory});
    // The fixture here is the plain arena, and the empty folder shows that ending a battle in it
    // creates no save file.
    EXPECT_TRUE(std::filesystem::is_empty(engine::files::writableFolder()));
}

} // namespace
} // namespace ferrowick
