#pragma once

#include "components/effects/loot.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"
#include "core/events/progress_events.h"

// Ways of earning more than a monster drops. None has a time of its own: each stays until it is removed.

namespace ferrowick {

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

/// Pays the unit behind a hit a share of the loot that its target carries, which the target still drops in full.
class LootByHitSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&LootByHitSystem::onHit); }

private:
    void onHit(const HitEvent& hit);
};

/// Shows a loot bonus at work: pops a coin over each object with an FxLootComp whenever coins are taken.
class FxLootSystem final : public ComponentSystem<FxLootComp> {
public:
    void onStart() override { subscribe(&FxLootSystem::onTakeLoot); }

private:
    void onTakeLoot(const TakeLootEvent& loot);
};

} // namespace ferrowick
