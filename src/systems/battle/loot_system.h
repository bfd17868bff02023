#pragma once

#include "core/ecs/game_system.h"
#include "core/events/battle_events.h"
#include "core/events/combat_events.h"

namespace ferrowick {

class LootComp;

/// Turns what a dying object carries into rewards: coins and experience at once, materials and items as pick-ups that
/// the player touches to collect. Whatever is touched gives its loot only once.
class LootSystem final : public GameSystem {
public:
    void onStart() override;

private:
    void onDead(const DeadEvent& event) const;
    void onSelfTouch(const SelfTouchEvent& event) const;
};

/// The loot's value after the bonuses in play.
float buffedValueOf(const LootComp& loot);

/// Shows the coins that a body yields rising from it, if it has a position.
void onLootCoin(const GameObject& body, float amount);

/// Hands out the loot as its carrier's death does. Coins and experience are given as `amount`; a pick-up carries the
/// loot's own value, and gift coins wait for a touch.
void dropLoot(const LootComp& loot, float amount);

/// Far throws land well off the road; the others closer to it, and never beyond the right edge of the screen.
enum class Toss { Far, IntoView };

/// Throws a pick-up that holds the loot's whole value. A carrier without a position throws none.
void throwPickUp(const LootComp& loot, Toss toss);

} // namespace ferrowick
