#pragma once

#include "core/ecs/fwd.h"
#include "core/events/combat_data.h"
#include "core/events/event_bus.h"
#include "core/physics/collision_groups.h"

// The events of one hit, in the order in which the combat system publishes them, and those of life and death.
// A pointer field, unless it names an object, belongs to the publisher, who reads the listeners' answer from it
// afterwards.

namespace ferrowick {

/// Two collision boxes touch. Published in every frame of the contact, unless no listener can take it up: in battle,
/// where the combat system says so, that of two objects of one side, and that of a dash box with an object of no side
/// unless the dasher carries a bomb or a trigger.
///
/// A crowd makes contacts by the thousand in every frame, so the objects come without shares, each of which would be
/// counted up and down again. They outlive the dispatch even if a listener removes them, since the registry keeps a
/// removed object until the frame ends; a listener that keeps one or passes it on takes a share of it.
struct CollideEvent {
    static constexpr bool kReachesNewcomers = true;

    GameObject* first = nullptr;
    GameObject* second = nullptr;
    CollisionGroup firstGroup{};
    CollisionGroup secondGroup{};

    bool isBetween(CollisionGroup one, CollisionGroup other) const { return firstGroup == one && secondGroup == other; }
};

/// An attack lands without a projectile.
struct DirectAttackEvent {
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// A skill's effect reaches a target. It can neither miss nor be critical.
struct EffectExcutedEvent {
    bool isApplyCrowdControl = true;
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// Asks whether the attacker, which may have hit this target before, hits it now.
struct AfterImpactEvent {
    GameObjectPtr attacker{};
    GameObjectPtr target{};
    bool* isAllowed = nullptr; ///< Starts true.
};

/// Lowers the hit chance by the attacker's handicaps.
struct CheckMissEvent {
    CombatData* combat = nullptr;
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// Lowers the hit chance by the target's evasion and rolls.
struct CheckEvasionEvent {
    CombatData* combat = nullptr;
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// May multiply the damage of an attack.
struct CalculateCriticalEvent {
    CombatData* combat = nullptr;
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// May scale the damage of a skill.
struct CalculateMultipleDamagePercentEvent {
    CombatData* combat = nullptr;
    GameObjectPtr attacker{};
};

/// Adds to the damage.
struct CalculateBonusDamageEvent {
    CombatData* combat = nullptr;
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// Takes off the damage, ahead of armour.
struct CalculateReduceDamageEvent {
    CombatData* combat = nullptr;
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// Collects an object's additions to the element values.
struct CalculateElementEvent {
    ElementData* element = nullptr;
    GameObjectPtr object{};
};

/// Asks whether the hit passes the target's armour by.
struct IgnoreArmorEvent {
    GameObjectPtr owner{};
    GameObjectPtr attacker{};
    bool* isIgnoreArmor = nullptr; ///< Starts false.
};

/// Takes the target's armour off the damage.
struct CalculateDamageByArmor {
    CombatData* combat = nullptr;
    GameObjectPtr target{};
};

/// Lets the attacker's stuns, slows and the like take hold.
struct CrowdControlEvent {
    GameObjectPtr owner{};
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// The hit lands with its final damage, which is never negative.
struct HitEvent {
    float damage = 0;
    GameObjectPtr owner{};
    GameObjectPtr attacker{};
    GameObjectPtr target{};
    bool isReflected = false;
};

/// The target's health has been lowered.
struct ReceiveBattleDamageEvent {
    float damage = 0;
    GameObjectPtr owner{};
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// Asks for the target's armour. No part of a hit.
struct CalculateArmorEvent {
    CombatData* combat = nullptr;
    GameObjectPtr target{};
};

/// Raises a record's damage. No part of a hit.
struct CalculateDamageEvent {
    CombatData* combat = nullptr;
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// Names two objects about to fight. No part of a hit.
struct AllowCombatHanldeEvent {
    GameObjectPtr attacker{};
    GameObjectPtr target{};
};

/// Health was set. The object is empty while a prefab's values are being written.
struct HealChangeEvent {
    GameObjectPtr object{};
    float value = 0; ///< New minus old.
};

/// Energy was set. The object is empty while a prefab's values are being written.
struct EnergyChangeEvent {
    GameObjectPtr object{};
    float value = 0; ///< New minus old.
};

/// The last chance to save an object whose health has run out.
struct ImmortalEvent {
    GameObjectPtr object{};
};

/// An object has died.
struct DeadEvent {
    GameObjectPtr ownerLastHit{};
    GameObjectPtr objectLastHit{};
    GameObjectPtr object{};
};

/// A hit has changed an object's rage.
struct RageEvent {
    float maxRage = 0;
    float currentRage = 0;
    GameObjectPtr object{};
};

/// An attacker has passed on its viral effect.
struct ActivedViralEvent {
    GameObjectPtr object{}; ///< The attacker.
};

/// An object's list of crowd controls has changed.
struct ChangeStatusEvent {
    GameObjectPtr object{};
};

} // namespace ferrowick
