#pragma once

#include "components/effects/buffs.h"
#include "components/effects/loot.h"
#include "core/ecs/game_system.h"
#include "core/events/battle_events.h"
#include "core/events/combat_events.h"
#include "core/events/object_events.h"

// Buffs that profit from deaths. They have no time of their own and stay until they are removed.

namespace ferrowick {

/// Raises a soul from a dead enemy for each collector that wins its roll, and counts the souls as they arrive.
class BuffDamnationSystem final : public ComponentSystem<BuffDamnationComp, Listed::FirstOfObject> {
public:
    void onStart() override;

private:
    void onDead(const DeadEvent& death);
    void onFollowerApproach(const FollowerApproachEvent& arrival);
    void onCalculateDamage(const CalculateDamageEvent& query);
};

/// Raises a drop by every loot buff of its kind, whoever holds it. Each is taken of the base amount.
class BuffLootSystem final : public ComponentSystem<BuffLootComp> {
public:
    void onStart() override { subscribe(&BuffLootSystem::onBuffLoot); }

private:
    void onBuffLoot(const BuffLootEvent& drop);
};

/// Pays for each death on the side of the oldest such buff's holder; the younger buffs are not read.
class BuffGiveLootWhenDeadSystem final : public ComponentSystem<BuffGiveLootWhenDeadComp> {
public:
    void onStart() override { subscribe(&BuffGiveLootWhenDeadSystem::onDead); }

private:
    void onDead(const DeadEvent& death);
};

} // namespace ferrowick
