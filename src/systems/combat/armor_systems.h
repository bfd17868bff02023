#pragma once

#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"

namespace ferrowick {

/// Scales a hit by the target's armour, with diminishing returns: 100 halves it, 300 leaves a quarter, and negative
/// armour raises it toward double.
class ArmorSystem final : public GameSystem {
public:
    void onStart() override {
        subscribe(&ArmorSystem::onCalculateDamage);
        subscribe(&ArmorSystem::onCalculateArmor);
    }

private:
    void onCalculateDamage(const CalculateDamageByArmor& hit);
    /// Writes the target's armour into the record and nothing else.
    void onCalculateArmor(const CalculateArmorEvent& asked);
};

/// Rolls whether a hit passes the target's armour by. A projectile uses its shooter's chances.
class IgnoreArmorSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&IgnoreArmorSystem::onIgnoreArmor); }

private:
    void onIgnoreArmor(const IgnoreArmorEvent& hit);
};

} // namespace ferrowick
