#pragma once

#include "components/combat/amount.h"
#include "core/battle_types.h"
#include "core/ecs/component.h"

namespace ferrowick {

/// What its object drops when it dies, or gives when it is touched.
class LootComp final : public Component<LootComp, ComponentType::Loot> {
public:
    static constexpr int kNoLootId = -1;

    /// The material or common item, for those two kinds.
    PROPERTY(int, LootId, kNoLootId);
    PROPERTY(LootType, LootType);
    PROPERTY(float, Value);
    /// Growth of Value with the monster's level.
    PROPERTY(float, ValueUpgrade);
    DATA_FIELDS(LootId, LootType, Value, ValueUpgrade);
};

/// Makes each of its unit's hits yield a share of the target's loot of one kind.
class LootByHitComp final : public Component<LootByHitComp, ComponentType::LootByHit> {
public:
    using BuffType = AmountType;

    PROPERTY(LootType, LootType);
    PROPERTY(AmountType, BuffType, AmountType::Flat);
    PROPERTY(float, Loot);
    DATA_FIELDS(LootType, AS_ENUM(BuffType, "LootByHitComp::BuffType"), Loot);
};

/// Raises all loot of one kind by a percentage of its base amount; a flat bonus adds the base amount once more.
class BuffLootComp final : public Component<BuffLootComp, ComponentType::BuffLoot> {
public:
    using BuffType = AmountType;

    PROPERTY(LootType, LootType);
    PROPERTY(AmountType, BuffType, AmountType::Percent);
    PROPERTY(float, BuffValue);
    DATA_FIELDS(AS_ENUM(LootType, "BuffGiveLootWhenDeadComp::LootType"),
                AS_ENUM(BuffType, "BuffCurrentCoolDownComp::BuffType"), BuffValue);
};

/// Turns every death on its holder's side into loot.
class BuffGiveLootWhenDeadComp final : public Component<BuffGiveLootWhenDeadComp, ComponentType::BuffGiveLootWhenDead> {
public:
    PROPERTY(LootType, LootType);
    /// Percent of the dead unit's maximum hit points.
    PROPERTY(float, Value);
    DATA_FIELDS(LootType, Value);
};

} // namespace ferrowick
