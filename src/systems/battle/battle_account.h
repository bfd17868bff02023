#pragma once

#include "core/events/battle_events.h"
#include "core/events/combat_events.h"
#include "core/events/progress_events.h"
#include "game/records/account.h"

#include <cstdint>
#include <string>

namespace ferrowick {

class Army;
class BrindorManagerComp;

/// The books of a battle: credits loot to the player, tallies who did what, pays every skill from the robot's energy
/// and keeps the screen's gauges informed.
///
/// It changes records in memory only, until someone calls `save`.
class BattleAccount {
public:
    /// The player gains no experience at this level.
    static constexpr int kMaxPlayerLevel = AccountData::kMaxLevel;

    BattleAccount(const BrindorManagerComp& manager, const Army& army) : manager_(manager), army_(army) {}

    /// The experience that it takes to leave a level.
    static std::int64_t getTotalExpAtLevel(int level);

    /// Drops the amount's fraction. Experience raises the player by one level at most.
    static void credit(const TakeLootEvent& loot);

    /// Writes all that a battle changes but the quests; for use inside a `Transaction`.
    static void save();

    void onReceiveBattleDamage(const ReceiveBattleDamageEvent& event);
    void onDead(const DeadEvent& event);

    /// Spends nothing.
    void onCheckEnergy(const CheckEnergyEvent& event);
    /// Pays without checking again: the pool stops at zero.
    void onSkill(const SkillEvent& event);

    void onUpdateRobotProgressHP(const HealChangeEvent& event);
    void onUpdateRobotProgressEnergy(const EnergyChangeEvent& event);
    /// Announces the robot's gauges and the player's level.
    void updateHUD() const;

private:
    /// The character that is credited with what `object`, or its owner if it has one, has done.
    std::string creditedId(const GameObjectPtr& owner, const GameObjectPtr& object) const;
    void announceRobotHealth() const;
    void announceRobotEnergy() const;

    const BrindorManagerComp& manager_;
    const Army& army_;
};

} // namespace ferrowick
