/*
 * Translates game events into quest counters. `onStart` ties simple events to a counter through
 * `feed`, while battle ends and character upgrades have handlers of their own; all of them end in
 * `count`, which passes the amount to the quest manager. The flag `isInBattle_` links them: it
 * limits some counters to battle time and holds back saving while a battle runs. What a battle
 * gathered in its statistics is counted only when it ends.
 */
#include "systems/battle/quest_system.h"

#include "core/events/combat_events.h"
#include "core/events/object_events.h"
#include "core/math/measures.h"
#include "game/brindor_game.h"
#include "game/quests/quest_manager.h"

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

using Counter = QuestParamNameType;

constexpr int kSecondDeckId = 2;
constexpr int kFewSkillsLimit = 4;
constexpr std::size_t kTopDamageDealers = 3;

bool carries(const GameObjectPtr& object, Tag tag) { return object && object->containTag(tag); }

} // namespace

template <class Event>
void QuestSystem::feed(Counter type) {
    feed<Event>(type, [](const Event&) { return 1; });
}

// An amount of 0 is not counted, so a condition can serve as `amountOf`: false becomes 0 and is
// dropped, true becomes 1.
template <class Event, class AmountOf>
void QuestSystem::feed(Counter type, AmountOf amountOf) {
    // The function is captured by value, because the subscription outlives the `onStart` call that
    // made it.
    subscribe<Event>([this, type, amountOf](const Event& event) {
        if (const std::int64_t amount = amountOf(event))
            count(type, amount);
    });
}

void QuestSystem::onStart() {
    // Clears the flag even if a battle never reported its end, since otherwise later counts would
    // stay unsaved.
    subscribe<InitGameEvent>([this](const InitGameEvent&) { isInBattle_ = false; });
    subscribe(&QuestSystem::onBeginBattle);
    subscribe(&QuestSystem::onEndBattle);
    subscribe(&QuestSystem::onUpgradeCharacter);

    const auto ifUpgrade = [](const auto& reload) { return reload.isUpgrade; };
    const auto taxAmount = [](const CollectTaxEvent& tax) { return tax.coin; };
    const auto ifMaterial = [](const TakeLootEvent& loot) { return loot.lootType == LootType::Material; };
    // The flag is read when the event arrives, not when this is set up. Losses give 0, and so do
    // gains that truncate to 0, so neither is counted.
    const auto robotGain = [this](const auto& change) {
        return isInBattle_ && change.value > 0 && carries(change.object, Tag::Robot) ? truncateToInt64(change.value)
                                                                                     : 0;
    };
    const auto ifSummon = [this](const CreatedObjectEvent& creation) {
        return isInBattle_ && carries(creation.created, Tag::Summon);
    };

    feed<UpgradeSkillPointEvent>(Counter::SkillPointUpgraded);
    feed<UpgradeLevelUserEvent>(Counter::LevelGained);
    feed<ReloadArcherEvent>(Counter::ArcherUpgraded, ifUpgrade);
    feed<ReloadRobotEvent>(Counter::RobotUpgraded, ifUpgrade);
    feed<CollectTaxEvent>(Counter::TaxCollected, taxAmount);
    feed<QuestCompleteEvent>(Counter::QuestCompleted);
    feed<TakeLootEvent>(Counter::MaterialPickedUp, ifMaterial);
    feed<HealChangeEvent>(Counter::HealthRestored, robotGain);
    feed<EnergyChangeEvent>(Counter::EnergyRestored, robotGain);
    feed<WatchAdsEvent>(Counter::VideoWatched);
    feed<CreatedObjectEvent>(Counter::UnitSummoned, ifSummon);
    feed<UpgradeStoneEvent>(Counter::StoneUpgraded);
    feed<CollectTreasureEvent>(Counter::TreasureCollected);
}

void QuestSystem::onBeginBattle(const BeginBattleEvent& event) {
    isInBattle_ = true;
    // Kept for the end of the battle, where it decides whether a victory counts as a wave victory.
    battleMode_ = event.battleMode;
}

void QuestSystem::onEndBattle(const EndBattleEvent& event) {
    // Cleared before anything is counted, so that the counts below are saved.
    isInBattle_ = false;
    // A battle without a game root has no quests either, and making one here would open a save.
    const BrindorGame* game = BrindorGame::existingInstance();
    if (!game)
        return;
    const BattleData& statistics = game->battleData;

    if (event.typeEnd == BattleEnd::Defeat)
        count(Counter::Defeat, 1);
    if (event.typeEnd == BattleEnd::Victory && battleMode_ == BattleMode::Wave)
        countWaveVictory(event, statistics);
    // An interrupted battle gives no places in the top three, but its statistics further down
    // still count.
    if (event.typeEnd != BattleEnd::Interrupted) {
        const auto& rows = statistics.getDamageList();
        // Position in the list is taken as rank, so this relies on the list running from the
        // highest damage down. With fewer than three rows, all of them count.
        for (std::size_t rank = 0; rank < std::min(rows.size(), kTopDamageDealers); ++rank)
            count(Counter::CharacterInTopThree, 1, rows[rank].getBaseCharacter());
    }
    countStatistics(statistics);
}

// Reached only after `onEndBattle` has found an existing game, so `instance()` does not create one
// here.
void QuestSystem::countWaveVictory(const EndBattleEvent& event, const BattleData& statistics) const {
    const DeckData* deck = BrindorGame::instance().currentDeck;
    int skillUses = 0;
    for (const auto& [id, row] : statistics.getSkillTally())
        skillUses += row.getSkill();

    // Each feat is judged on its own, so one victory can advance several counters. The skill limit
    // is exclusive: 3 uses in total qualify, 4 do not. Without a deck the second-deck feat is
    // simply not met.
    const std::pair<Counter, bool> feats[] = {
        {Counter::Victory, true},
        {Counter::VictoryWithSecondDeck, deck && deck->getId() == kSecondDeckId},
        {Counter::VictoryWithoutPets, event.isNoPet},
        {Counter::VictoryWithFullHealth, event.isRobotFullHp},
        {Counter::VictoryWithAllHeroes, event.isAllHeroAlive},
        {Counter::VictoryWithFewSkills, skillUses < kFewSkillsLimit},
    };
    for (const auto& [type, isAchieved] : feats) {
        if (isAchieved)
            count(type, 1);
    }
}

void QuestSystem::countStatistics(const BattleData& statistics) const {
    // Every row counts twice, once for its character and once for the total: rows of 120 and 80
    // add 120 and 80 to their own characters and 200 to the total.
    const auto countRow = [this](const CharacterBattleData& row, std::int64_t amount, Counter own, Counter total) {
        count(own, amount, row.getBaseCharacter());
        count(total, amount);
    };
    count(Counter::CoinsEarned, statistics.getCoinEarn());
    for (const auto& row : statistics.getDamageList())
        countRow(row, truncateToInt64(row.getDamage()), Counter::CharacterDamage, Counter::TotalDamage);
    for (const auto& [id, row] : statistics.getKillTally())
        countRow(row, row.getKill(), Counter::CharacterKills, Counter::TotalKills);
    for (const auto& [id, row] : statistics.getSkillTally())
        countRow(row, row.getSkill(), Counter::CharacterSkillUses, Counter::TotalSkillUses);
    count(Counter::BossesKilled, statistics.getNumberBossDead());
}

void QuestSystem::onUpgradeCharacter(const UpgradeCharacterEvent& event) const {
    const std::string& upgraded = event.character->getBaseCharacter();
    // The first row is taken as the best gadget, so the order of this list matters. Before any
    // gadget has dealt damage the list may be empty, and then only the general upgrade counter
    // moves.
    const auto gadgets = BrindorGame::instance().battleData.getGadgetDamageList();
    if (!gadgets.empty() && gadgets.front().getBaseCharacter() == upgraded)
        count(Counter::BestGadgetUpgraded, 1);
    count(Counter::CharacterUpgraded, 1, upgraded);
}

// The single way to the quest manager. During a battle the count is passed on without a save;
// outside one, each call asks for a save.
void QuestSystem::count(Counter type, std::int64_t amount, std::string_view baseCharacter) const {
    QuestManager::instance().updateParam(type, baseCharacter, amount, /*save=*/!isInBattle_);
}

} // namespace ferrowick
